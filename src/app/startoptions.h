// The key=value arguments of the command line.
#pragma once

#include <QStringList>

struct startpair {
    QString key;
    QString value;

    bool operator==(const startpair &) const = default;
};

using startoptions = QList<startpair>;

// In command-line order, with whitespace simplified. Only a free-text option's value may hold "=".
startoptions parsestartoptions(const QStringList &arguments);

// The value of the first pair whose key contains the word, in any case.
QString firstvalue(const startoptions &options, const QString &word);

bool isyes(const QString &value);

// A flag's value holds a "y" for yes or an "n" for no. Where neither is meant, a run that nobody
// watches must not guess.
enum class answer { yes, no, unclear };
answer answerof(const QString &value);

// Whether the options leave the user nothing to do: they start the run at once, or ask for a listing.
// An autoinstall that does not clearly say no counts, so that its value is checked where nobody waits.
bool isunattended(const startoptions &options);

enum class startoption {
    method,
    distribution,
    version,
    isofile,
    imgfile,
    kernelfile,
    initrdfile,
    cfgfile,
    kernelopts,
    installtype,
    targetdrive,
    showcustom,
    nodistro,
    message,
    persistentspace,
    testingdownload,
    exitoncompletion,
    skipextraction,
    autoinstall,
    action,
    unknown,
};

// The first option, in the order above, whose name the key contains, in any case.
startoption meaningof(const QString &key);
