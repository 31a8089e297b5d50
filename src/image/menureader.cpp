#include "image/menureader.h"

namespace {

QStringList includecandidates(QString cfgname, const menucontext &context, const QStringList &visitedcfgs)
{
    constexpr qsizetype deepestchain = 16;
    if (visitedcfgs.size() >= deepestchain || context.readsleft <= 0)
        return {};
    if (cfgname.startsWith('/'))
        cfgname = cfgname.mid(1).trimmed();

    QStringList candidates;
    for (const QString &file : context.files) {
        const QStringView path = file.endsWith('/') ? QStringView(file).chopped(1).trimmed() : file;
        if (path.mid(path.indexOf('/') + 1).compare(cfgname, Qt::CaseInsensitive) == 0)
            candidates << file;
    }
    if (candidates.isEmpty())
        candidates = context.files.filter(cfgname, Qt::CaseInsensitive);
    candidates.removeIf([&](const QString &file) { return visitedcfgs.contains(file); });
    return candidates;
}

} // namespace

QString menucontext::read(const QString &member)
{
    if (readsleft-- <= 0 || textleft <= 0)
        return {};
    QString text = readmember(member);
    textleft -= text.size();
    return text;
}

QStringList menulines(const QString &text)
{
    QStringList lines;
    for (const QStringView whole : text.tokenize(u'\n')) {
        const QStringView line = whole.left(whole.indexOf('#')).trimmed();
        if (!line.isEmpty() && line.size() <= longestline)
            lines << line.toString().remove(QChar::Null);
    }
    return lines;
}

QString firsttoken(const QString &text)
{
    return text.simplified().section(' ', 0, 0);
}

QRegularExpression anycase(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
}

bootentrylist findincludedentries(entryreader reader, const QString &cfgname, menucontext &context,
                                  const QStringList &visitedcfgs)
{
    const QString member = includecandidates(cfgname, context, visitedcfgs).value(0);
    if (member.isEmpty())
        return {};
    return reader(context.read(member), context, visitedcfgs + QStringList(member));
}

QString findincludedoptions(optionreader reader, const QString &cfgname, menucontext &context,
                            const QStringList &visitedcfgs)
{
    for (const QString &member : includecandidates(cfgname, context, visitedcfgs)) {
        QString options = reader(context.read(member), context, visitedcfgs + QStringList(member));
        if (!options.isEmpty())
            return options;
    }
    return {};
}

entrybuilder::entrybuilder(const menucontext &context, const QString &family)
    : blank{context.kernelfile, context.initrdfile, QString("%1 %2 ").arg(placeholderlabel, family), {}}
{
    open();
}

void entrybuilder::title(const QString &label)
{
    if (kernelseen)
        open();
    current().label = label;
    kernelseen = false;
}

void entrybuilder::kernel(const QString &path)
{
    if (kernelseen)
        open();
    current().kernel = path;
    kernelseen = true;
}

void entrybuilder::open()
{
    position = entries.size();
    entries << blank;
    current().label += QString::number(position);
}
