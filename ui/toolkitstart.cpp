/*
 * Decides whether the window toolkit can start, and turns Qt's start-up messages into one line.
 * ProblemBeforeStart reads only the command line and environment, so it can run before any
 * QApplication exists. HoldStartMessages makes HoldOrReport Qt's message handler; until
 * ReleaseStartMessages, non-fatal messages wait in g_held, and a fatal one ends the program with
 * DescribeFailedStart's line. The two calls must be paired with HoldStartMessages first, because
 * HoldOrReport calls g_defaultHandler, which only HoldStartMessages sets. ProblemAfterStart checks
 * the screen's colour depth once the toolkit runs.
 */
#include "toolkitstart.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace ui {

namespace {

// The handler that was in place before HoldStartMessages; messages that are shown at once or
// replayed later go through it.
QtMessageHandler g_defaultHandler = nullptr;
// True only between HoldStartMessages and ReleaseStartMessages.
bool g_holding = false;
bool g_showAsTheyCome = false;
QList<std::tuple<QtMsgType, QString>> g_held;

void Print(const QString& line)
{
    std::fprintf(stderr, "huewell: %s\n", qPrintable(line));
}

// When holding, non-fatal messages are kept for later. A fatal message ends the program with every
// held message plus itself summed up in one line. std::_Exit runs no exit handlers and never
// returns, so Qt's own abort never follows.
void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_showAsTheyCome || !g_holding)
        g_defaultHandler(type, context, message);
    if (!g_holding)
        return;
    if (type != QtFatalMsg) {
        g_held.append({type, message});
        return;
    }
    QStringList messages;
    for (const auto& [heldType, held] : std::as_const(g_held))
        messages.append(held);
    messages.append(message);
    Print(DescribeFailedStart(messages));
    std::_Exit(EXIT_FAILURE);
}

// The value of a Qt option such as -platform or -display ("-name value",
// "--name value" or "-name=value"), or a null string.
QString OptionValue(int argc, char* argv[], const char* name)
{
    // For the name "platform" this tries "-platform" and "--platform", either followed by the
    // value as the next argument or joined to it by '='. The first match from the left wins. The
    // bare option as the last argument matches nothing and the search goes on.
    const QString single = QLatin1Char('-') + QLatin1String(name);
    const QString dashed = QLatin1Char('-') + single;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if ((arg == single || arg == dashed) && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        for (const QString& option : {single, dashed})
            if (arg.startsWith(option + QLatin1Char('=')))
                return arg.mid(option.size() + 1);
    }
    return {};
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

const QString kVirtualDisplayHint = QStringLiteral("or under a virtual display with: xvfb-run huewell");

} // namespace

QString ProblemBeforeStart(int argc, char* argv[])
{
    // The command-line option outranks QT_QPA_PLATFORM. A display counts as present when DISPLAY
    // or WAYLAND_DISPLAY is non-empty, when -display has a value, or when the session type is
    // wayland.
    QString platform = OptionValue(argc, argv, "platform");
    if (platform.isNull())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11Display
        = !qEnvironmentVariableIsEmpty("DISPLAY") || !OptionValue(argc, argv, "display").isEmpty();
    const bool waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    // Offscreen, VNC and the like need no display server; a named X11 or
    // Wayland platform is left to Qt, which says what failed.
    if (!platform.isEmpty())
        return {};
    if (x11Display || waylandDisplay)
        return {};
    // Reached only when no platform is named and there is no display of either kind.
    return QStringLiteral("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a "
                          "desktop session, ")
        + kVirtualDisplayHint;
}

// Qt 6.4 paints nothing on a display of fewer than 15 bits a pixel (an 8-bit
// colour-mapped one, say) and then crashes laying out a text cursor. A later
// Qt no longer needs the refusal when, without it, x11_start_test passes on
// the 8-bit Xvfb of no_display_test (start_private_xvfb 800x600x8).
constexpr int kLeastDepth = 15;

QString ProblemAfterStart(int depth, const QString& display)
{
    // A depth of 8 gives the refusal line; 16 or 24 gives an empty string.
    if (depth >= kLeastDepth)
        return {};
    return QStringLiteral("the display \"%1\" has %2-bit colour, and Huewell needs at least %3 bits a pixel; "
                          "start it on a display with more colours")
        .arg(display)
        .arg(depth)
        .arg(kLeastDepth);
}

QString DescribeFailedStart(const QStringList& messages)
{
    const QString all = messages.join(QLatin1Char('\n'));
    QRegularExpressionMatch match;

    // The checks run in a fixed order and the first match decides. When the message names no
    // display, the DISPLAY variable fills in the name.
    match = QRegularExpression(QStringLiteral("could not connect to display ?(\\S*)")).match(all);
    if (match.hasMatch()) {
        QString display = match.captured(1);
        if (display.isEmpty())
            display = qEnvironmentVariable("DISPLAY");
        return QStringLiteral("cannot open the X display %1; start it from a desktop session, ")
                   .arg(Quoted(display))
            + kVirtualDisplayHint;
    }
    if (all.contains(QLatin1String("Failed to create wl_display"))) {
        QString compositor = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (compositor.isEmpty())
            compositor = QStringLiteral("wayland-0");
        return QStringLiteral("cannot connect to the Wayland compositor %1; start it from a desktop session")
            .arg(Quoted(compositor));
    }
    match
        = QRegularExpression(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\"")).match(all);
    if (match.hasMatch()) {
        const QString plugin = match.captured(1);
        if (plugin.startsWith(QLatin1String("wayland")))
            return QStringLiteral("the Qt platform plugin %1 is not installed; install the Debian package "
                                  "qt6-wayland, or start it on X11")
                .arg(Quoted(plugin));
        // The list of plugins Qt printed, without its trailing full stop, is added in brackets
        // when it is found.
        const QString available
            = QRegularExpression(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"),
                QRegularExpression::MultilineOption)
                  .match(all)
                  .captured(1);
        return QStringLiteral("the Qt platform plugin %1 is not installed%2")
            .arg(Quoted(plugin),
                available.isEmpty() ? QString() : QStringLiteral(" (installed: %1)").arg(available));
    }
    match
        = QRegularExpression(QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\"")).match(all);
    if (match.hasMatch())
        return QStringLiteral("the Qt platform plugin %1 is installed but cannot be started; "
                              "QT_DEBUG_PLUGINS=1 huewell shows why")
            .arg(Quoted(match.captured(1)));
    // A plugin that gave up for a reason of its own says it last.
    return QStringLiteral("the window system cannot be started: %1")
        .arg(messages.value(messages.size() - 1).trimmed().section(QLatin1Char('\n'), 0, 0));
}

void HoldStartMessages()
{
    // Read once for each hold. When it is set, messages are also shown as they arrive and are not
    // replayed later.
    g_showAsTheyCome = qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0;
    g_holding = true;
    // The previous handler is kept so that held messages can be replayed through it.
    g_defaultHandler = qInstallMessageHandler(HoldOrReport);
}

void ReleaseStartMessages()
{
    // Replayed messages get an empty context, since only their type and text were kept.
    g_holding = false;
    if (!g_showAsTheyCome) // else they were shown already
        for (const auto& [type, message] : std::as_const(g_held))
            g_defaultHandler(type, QMessageLogContext(), message);
    // Emptied so that a later hold starts with nothing carried over.
    g_held.clear();
}

} // namespace ui
