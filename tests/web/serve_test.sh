#!/usr/bin/env bash
# ./dev.sh web: the site served on the port given, its address printed once
# the server listens, Ctrl+C ending it quietly; a port already taken, or a
# word that is no port, said in one line, never a traceback.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/support/session.sh"
scratch_dir work
failed=0

# A port of the loopback that nothing listens on; the next bind may take it.
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

listening() {
    python3 -c 'import socket, sys; sys.exit(socket.socket().connect_ex(("127.0.0.1", int(sys.argv[1]))) != 0)' "$1"
}

# Served: the page and the module with their types, a connection dropped
# quietly, then Ctrl+C.
# A job in the background of a script ignores Ctrl+C's signal, and so would
# the server it runs; a terminal's foreground job does not, so neither does
# this one.
port=$(free_port)
python3 -c 'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execvp(sys.argv[1], sys.argv[1:])' \
    "$root/dev.sh" web "$port" >"$work/served.log" 2>&1 &
server=$!
on_exit "end_child $server"
if wait_until listening "$port"; then
    grep -q "http://127.0.0.1:$port/" "$work/served.log" || { echo "served: no address printed"; failed=1; }
    for file in "index.html text/html" "huewell.wasm application/wasm"; do
        set -- $file
        type=$(python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1]).headers["Content-Type"])' \
            "http://127.0.0.1:$port/$1")
        [ "$type" = "$2" ] || { echo "served: $1 as '$type', want $2"; failed=1; }
    done
    # Compressed as the build made it, for a browser that takes it, the same
    # bytes once decoded; plain for one that does not; checked with the
    # server before a stored copy is used, and not sent again when unchanged.
    /usr/bin/python3 - "http://127.0.0.1:$port/" "$root/build/web/site/index.html" <<'PY' || failed=1
import brotli, gzip, sys, urllib.error, urllib.request
address, page = sys.argv[1], open(sys.argv[2], "rb").read()
decode = {"br": brotli.decompress, "gzip": gzip.decompress, None: lambda data: data}
wrong = []
for accepted, encoding in (("br, gzip", "br"), ("gzip", "gzip"), ("identity", None), ("br;q=0, gzip", "gzip")):
    answer = urllib.request.urlopen(urllib.request.Request(address, headers={"Accept-Encoding": accepted}))
    if answer.headers["Content-Encoding"] != encoding or decode[encoding](answer.read()) != page:
        wrong.append(f"index.html for Accept-Encoding {accepted}: {answer.headers['Content-Encoding']}, want {encoding}")
    if answer.headers["Cache-Control"] != "no-cache" or not answer.headers["ETag"]:
        wrong.append(f"index.html: Cache-Control {answer.headers['Cache-Control']}, ETag {answer.headers['ETag']}")
    try:
        urllib.request.urlopen(urllib.request.Request(address + "sw.js", headers={
            "Accept-Encoding": accepted,
            "If-None-Match": urllib.request.urlopen(urllib.request.Request(address + "sw.js", headers={"Accept-Encoding": accepted})).headers["ETag"]}))
        wrong.append(f"sw.js unchanged, sent again (Accept-Encoding {accepted})")
    except urllib.error.HTTPError as error:
        if error.code != 304:
            wrong.append(f"sw.js unchanged: {error.code}, want 304")
for line in wrong:
    print("served:", line)
sys.exit(1 if wrong else 0)
PY
    # A connection reset before it asks for anything, as a browser drops one
    # it opened ahead and no longer needs.
    python3 -c 'import socket, struct, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
s.close()' "$port"
    sleep 0.5
    kill -INT "$server"
    app=$server # what wait_for_exit waits for
    wait_for_exit "Ctrl+C" || failed=1
    ! grep -q Traceback "$work/served.log" || { echo "served: a traceback"; cat "$work/served.log"; failed=1; }
else
    echo "served: nothing listened on port $port"
    cat "$work/served.log"
    failed=1
fi

# The port already taken, by a server left running, say.
port=$(free_port)
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(); time.sleep(120)' "$port" &
holder=$!
on_exit "end_child $holder"
wait_until listening "$port"
output=$("$root/dev.sh" web "$port" 2>&1 >/dev/null)
said_in_one_line "port taken" $? 1 "$output" "port $port" "in use" "./dev.sh web PORT" || failed=1

output=$("$root/dev.sh" web 80x 2>&1 >/dev/null)
said_in_one_line "no port" $? 2 "$output" '"80x" is not a port' || failed=1

[ "$failed" -eq 0 ] && echo "served, stopped, and refused in a sentence"
exit "$failed"
