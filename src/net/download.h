// Downloads one address into one file, with the progress page following.
#pragma once

#include "core/frontend.h"
#include "core/outcome.h"

// Follows redirects and short meta-refresh pages. The download is good when it is complete and holds
// at least `minsize` bytes. It grows beside `destfile`, and only a good one takes that name.
//
// A failure has the kind `dlfailed`; its message is just the last address tried.
outcome fetchurltofile(frontend &ui, const QString &url, const QString &destfile, qint64 minsize);

// The address that a zero-delay meta refresh in the page names, or nothing.
QString refreshtarget(const QString &page);
