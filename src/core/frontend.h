// The one way from the work to the user. The window implements it; the tests record it.
#pragma once

#include <QString>

#include <climits>

// The bar takes an int: a count is shown in units of this many bytes, which leaves room for the
// arithmetic of the thirds that later steps show.
inline qint64 barunit(qint64 total)
{
    return total / (INT_MAX / 2) + 1;
}

// The status lines of the progress page, top to bottom.
enum class statusline { pdesc5, pdesc4, pdesc3, pdesc2, pdesc1 };

enum class progressstep { download, extract, bootloader, complete };

enum class overwriteanswer { yes, yestoall, no };
enum class spaceanswer { abandon, goon, neverask };

class frontend {
public:
    virtual ~frontend() = default;

    virtual void setstatus(statusline line, const QString &html) = 0;
    virtual void setbar(int value) = 0;
    virtual void setbarmaximum(int maximum) = 0;
    virtual int barmaximum() const = 0;
    virtual void copyprogress(qint64 done, qint64 total) = 0;
    virtual void downloadprogress(qint64 done, qint64 total) = 0;

    // Marking a step again changes nothing.
    virtual void startstep(progressstep step) = 0;
    virtual void endstep(progressstep step) = 0;

    virtual overwriteanswer askoverwrite(const QString &path) = 0;
    virtual spaceanswer askspace(const QString &directory) = 0;

    // Writes the bottom line, the one that says what is going on right now.
    void say(const QString &html) { setstatus(statusline::pdesc1, html); }

    void clearprogress()
    {
        using enum statusline;
        for (const statusline line : {pdesc5, pdesc4, pdesc3, pdesc2, pdesc1})
            setstatus(line, {});
        setbar(0);
    }
};
