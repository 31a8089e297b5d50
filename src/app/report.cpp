#include "app/report.h"

#include "system/tempfiles.h"

#include <QRegularExpression>

#include <cstdio>

namespace {

struct exitreport {
    const char *word;
    int status;
};

exitreport reportof(ending end)
{
    switch (end) {
    case ending::done:
        return {"success", EXIT_SUCCESS};
    case ending::dlcomplete:
        return {"downloadcomplete", EXIT_SUCCESS};
    case ending::dlfailed:
        return {"downloadfailed", EXIT_SUCCESS};
    default:
        return {"installfailed", EXIT_FAILURE};
    }
}

} // namespace

void printerror(QString text)
{
    // The marks that steer the direction of writing are control characters too.
    static const QRegularExpression controls(R"((?!\n)[\p{Cc}\x{202a}-\x{202e}\x{2066}-\x{2069}])");
    // A pattern finds nothing in a text with half a character in it, so that is mended first.
    text = QString::fromUtf8(text.toUtf8());
    std::fprintf(stderr, "%s\n", qPrintable(text.replace('\t', ' ').remove(controls)));
}

void reportandquit(const outcome &end, std::optional<int> status)
{
    const exitreport report = reportof(end.kind);
    std::printf("exitstatus:%s\n", report.word);
    if (!end && !end.message.isEmpty())
        printerror(end.fulltext());
    quitprocess(status.value_or(report.status));
}
