#include "app/startoptions.h"

#include <algorithm>

namespace {

struct optionrow {
    const char *word;
    startoption option;
    bool freetext = false;
};

using enum startoption;
constexpr bool freetext = true;
constexpr optionrow optiontable[] = {
    {"method", method},
    {"distribution", distribution},
    {"version", version},
    {"isofile", isofile, freetext},
    {"imgfile", imgfile, freetext},
    {"kernelfile", kernelfile, freetext},
    {"initrdfile", initrdfile, freetext},
    {"cfgfile", cfgfile, freetext},
    {"kernelopts", kernelopts, freetext},
    {"installtype", installtype},
    {"targetdrive", targetdrive},
    {"showcustom", showcustom},
    {"nodistro", nodistro},
    {"message", message, freetext},
    {"persistentspace", persistentspace},
    {"testingdownload", testingdownload},
    {"exitoncompletion", exitoncompletion},
    {"skipextraction", skipextraction},
    {"autoinstall", autoinstall},
    {"action", action},
};

optionrow rowof(const QString &key)
{
    for (const optionrow &row : optiontable) {
        if (key.contains(row.word, Qt::CaseInsensitive))
            return row;
    }
    return {"", unknown};
}

} // namespace

startoptions parsestartoptions(const QStringList &arguments)
{
    startoptions options;
    for (const QString &argument : arguments) {
        const QString key = argument.section('=', 0, 0).simplified();
        const qsizetype signs = argument.count('=');
        if (signs == 1 || (signs > 1 && rowof(key).freetext))
            options.append({key, argument.section('=', 1).simplified()});
    }
    return options;
}

QString firstvalue(const startoptions &options, const QString &word)
{
    for (const auto &[key, value] : options) {
        if (key.contains(word, Qt::CaseInsensitive))
            return value;
    }
    return {};
}

bool isyes(const QString &value)
{
    return value.contains('y', Qt::CaseInsensitive);
}

answer answerof(const QString &value)
{
    if (isyes(value))
        return answer::yes;
    return value.contains('n', Qt::CaseInsensitive) ? answer::no : answer::unclear;
}

bool isunattended(const startoptions &options)
{
    return std::ranges::any_of(options, [](const startpair &pair) {
        const startoption option = meaningof(pair.key);
        return option == action || (option == autoinstall && answerof(pair.value) != answer::no);
    });
}

startoption meaningof(const QString &key)
{
    return rowof(key).option;
}
