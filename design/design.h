#pragma once

// The windows' design, one source for every front end: the main window and
// its menu bar (mainform.h), the About and advert windows (infoforms.h) and
// their texts (texts.h), the highlight's colours (highlight.h), the most a
// colour box keeps (textlimits.h), written in the vocabulary of form.h.

#include "form.h"
#include "highlight.h"
#include "infoforms.h"
#include "mainform.h"
#include "textlimits.h"
#include "texts.h"
