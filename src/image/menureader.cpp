#include "image/menureader.h"

#include "system/files.h"

#include <QDir>

namespace {

// Stands in for the options where a module has picked a label that the menu being read does not hold:
// the loader looks for it in every menu that it has read.
constexpr auto pickmarker = "*pick*";

bootentry readpick(const menuformat &format, const QString &text, menucontext &context,
                   const QStringList &visitedcfgs, const QString &chosen)
{
    entrybuilder menu(format, context, visitedcfgs, true, chosen);
    format.readlines(text, menu);
    return menu.firstwithoptions();
}

QStringList includecandidates(QString cfgname, menucontext &context, const QStringList &visitedcfgs)
{
    constexpr qsizetype deepestchain = 16;
    constexpr qsizetype namesperlookup = 8; // comparing two names is the smallest of jobs
    if (visitedcfgs.size() >= deepestchain ||
        !context.budget.allowslookups(1 + context.files.size() / namesperlookup))
        return {};
    // A GRUB device, such as "($root)", stands for the image itself.
    static const QRegularExpression device(R"(^\([^)]*\))");
    cfgname.remove(device);
    const QString beside = besidemenu(visitedcfgs.value(0), cfgname);
    if (cfgname.startsWith('/'))
        cfgname = cfgname.mid(1).trimmed();

    QStringList candidates;
    for (const QString &file : std::as_const(context.files)) {
        const QStringView path = file.endsWith('/') ? QStringView(file).chopped(1).trimmed() : file;
        if (path == beside)
            candidates.prepend(file);
        else if (path.mid(path.indexOf('/') + 1).compare(cfgname, Qt::CaseInsensitive) == 0)
            candidates << file;
    }
    if (candidates.isEmpty())
        candidates = context.files.filter(cfgname, Qt::CaseInsensitive);
    candidates.removeIf([&](const QString &file) { return visitedcfgs.contains(file); });
    return candidates;
}

// The entries of the first file that `cfgname` can mean.
bootentrylist findincludedentries(const menuformat &format, const QString &cfgname, menucontext &context,
                                  const QStringList &visitedcfgs)
{
    const QString member = includecandidates(cfgname, context, visitedcfgs).value(0);
    if (member.isEmpty())
        return {};
    return readentries(format, context.readmember(member), context, visitedcfgs + QStringList(member));
}

// The first entry with options in the files that `cfgname` can mean, or, where a module has chosen a
// label, that label's entry; or the pick of a module in them whose label they do not hold.
std::optional<bootentry> findincludedoptions(const menuformat &format, const QString &cfgname,
                                             menucontext &context, const QStringList &visitedcfgs,
                                             const QString &chosen)
{
    for (const QString &member : includecandidates(cfgname, context, visitedcfgs)) {
        if (!context.budget.allowslookups(1))
            break;
        bootentry entry =
            readpick(format, context.readmember(member), context, visitedcfgs + QStringList(member), chosen);
        // A menu without the label gives only the stand-in for it.
        const bool lacks = !chosen.isEmpty() && entry.kernel == chosen && entry.options == pickmarker;
        if (!entry.options.isEmpty() && !lacks)
            return entry;
    }
    return {};
}

} // namespace

bool isstandin(const QString &options)
{
    return options == multibootmarker || options == choicemarker;
}

QStringList menulines(const QString &text, readbudget &budget)
{
    if (!budget.allowstext(text.size()))
        return {};
    QStringList lines;
    for (const QStringView whole : text.tokenize(u'\n')) {
        const QStringView part =
            whole.first(whole.contains('#') ? whole.indexOf('#') : whole.size()).trimmed();
        if (part.isEmpty() || part.size() > longestline)
            continue;
        if (!budget.allowsline(part.size()))
            return lines;
        lines << part.toString().remove(QChar::Null);
    }
    return lines;
}

QStringList syslinuxlines(const QString &text, readbudget &budget)
{
    static const QRegularExpression helpline = anycase(R"(^text\s+help\b)");
    QStringList commands;
    bool inhelp = false;
    for (const QString &line : menulines(text, budget)) {
        if (inhelp)
            inhelp = !line.startsWith("endtext", Qt::CaseInsensitive);
        else if (line.contains(helpline))
            inhelp = true;
        else
            commands << line;
    }
    return commands;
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

QStringList takeinitrdoptions(QString &options)
{
    static const QRegularExpression initrdoption = anycase(R"(\s?initrd=(\S*))");
    const QRegularExpressionMatch first = initrdoption.match(options);
    const QStringList files = first.hasMatch() ? first.captured(1).split(',') : QStringList();
    options.remove(initrdoption);
    return files;
}

QString besidemenu(const QString &menu, const QString &name)
{
    if (name.startsWith('/'))
        return {};
    // A listing may begin its paths with "./", so they are cleaned only where the name needs it.
    const QString path = folderof(menu) + name;
    return name.startsWith('.') ? QDir::cleanPath(path) : path;
}

bootentrylist readentries(const menuformat &format, const QString &text, menucontext &context,
                          const QStringList &visitedcfgs)
{
    entrybuilder menu(format, context, visitedcfgs, false);
    format.readlines(text, menu);
    menu.close();
    return menu.entries;
}

bootentry readoptions(const menuformat &format, const QString &text, menucontext &context,
                      const QStringList &visitedcfgs)
{
    bootentry entry = readpick(format, text, context, visitedcfgs, {});
    if (entry.options == pickmarker)
        entry.options = choicemarker;
    return entry;
}

entrybuilder::entrybuilder(const menuformat &format, menucontext &context, const QStringList &visitedcfgs,
                           bool firstonly, const QString &chosen)
    : context(context), format(format), visitedcfgs(visitedcfgs), firstonly(firstonly), chosen(chosen)
{
    open();
}

void entrybuilder::title(const QString &label)
{
    if (seen.options && !seen.title && !seen.kernel) {
        common = current();
        clear();
    }
    if (seen.kernel || seen.hidden || (seen.title && (seen.options || hasinitrd())))
        open();
    rename(label);
    seen.title = true;
    if (!chosen.isEmpty() && label == firsttoken(chosen)) {
        pickedoptions = chosen.section(' ', 1);
        seen.picked = true;
        chosen.clear();
    }
}

void entrybuilder::kernel(const QString &path)
{
    if (seen.kernel)
        open();
    current().kernel = path;
    seen.kernel = true;
    if (common && !seen.options) {
        current().options = common->options;
        if (!hasinitrd()) {
            current().initrd = common->initrd;
            current().moreinitrds = common->moreinitrds;
        }
        seen.options = true;
    }
}

void entrybuilder::nokernel()
{
    kernel(context.kernelfile);
    clear();
    seen.nokernel = true;
}

void entrybuilder::standin(const QString &module, const char *marker)
{
    if (!seen.kernel)
        kernel(context.kernelfile);
    current().kernel = context.kernelfile;
    clear();
    seen.nokernel = true;
    if (firstonly && !kernelshown && chosen.isEmpty()) { // else the loader starts another entry
        current().kernel = module;
        current().options = marker;
        seen.options = true;
    }
}

void entrybuilder::choose(const QString &module, const QString &command)
{
    if (command.isEmpty()) {
        standin(module, choicemarker);
        return;
    }
    nokernel();
    if (firstonly && !kernelshown && chosen.isEmpty() && !first)
        chosen = command;
}

void entrybuilder::clear()
{
    current().initrd = context.initrdfile;
    current().moreinitrds.clear();
    current().options.clear();
    seen.options = false;
}

void entrybuilder::initrds(const QStringList &paths)
{
    QStringList real = paths;
    real.removeIf(ismicrocode);
    if (real.isEmpty() || seen.nokernel)
        return;
    current().initrd = real.takeFirst();
    current().moreinitrds = real;
}

void entrybuilder::options(const QString &text)
{
    if (seen.nokernel)
        return;
    current().options = context.adaptoptions(text);
    seen.options = true;
}

void entrybuilder::include(const QString &cfgname)
{
    if (!firstonly)
        entries += findincludedentries(format, cfgname, context, visitedcfgs);
    else if (!givesoptions() && !finished()) {
        // The loader knows the labels of every menu that it has read, the included ones among them.
        first = findincludedoptions(format, cfgname, context, visitedcfgs, chosen);
        if (first && first->options == pickmarker) {
            if (!kernelshown && chosen.isEmpty())
                chosen = first->kernel;
            first.reset();
        } else if (first) {
            chosen.clear();
        }
    }
}

// A menu that shows no kernel, and whose entries with options are all hidden, still starts one of them: the
// loader goes to it all the same.
bootentry entrybuilder::firstwithoptions() const
{
    if (first)
        return *first;
    // The label that the module goes on to is in no menu read here.
    if (!chosen.isEmpty())
        return {.kernel = chosen, .options = pickmarker};
    if (givesoptions())
        return picked(entries[position]);
    // An included menu's including one may show what it starts.
    if (visitedcfgs.size() > 1 || kernelshown || (!seen.hidden && startskernel()))
        return {};
    return firsthidden.value_or(startshidden() ? picked(entries[position]) : bootentry());
}

// The current entry as the module that picked it starts it: with the options that followed its label,
// after its own. Their initrds count only where the entry has none, as the loader loads the first.
bootentry entrybuilder::picked(bootentry entry) const
{
    if (!seen.picked || pickedoptions.isEmpty())
        return entry;
    QString options = pickedoptions;
    QStringList initrds = takeinitrdoptions(options);
    initrds.removeIf(ismicrocode);
    if (!initrds.isEmpty() && entry.initrd == context.initrdfile) {
        entry.initrd = initrds.takeFirst();
        entry.moreinitrds = initrds;
    }
    if (!options.trimmed().isEmpty())
        entry.options += ' ' + context.adaptoptions(options.trimmed());
    return entry;
}

void entrybuilder::close()
{
    if (seen.hidden)
        leaveout();
}

// What is left can be told from an entry that no line filled, and the merge passes it over.
void entrybuilder::leaveout()
{
    current().kernel = context.kernelfile;
    clear();
}

// A memory test or a floppy image may have options too, but is not what the image is there for.
bool entrybuilder::istool() const
{
    static const QRegularExpression tool = anycase("(memtest|mt86|memdisk)[^/]*$");
    return entries[position].kernel.contains(tool);
}

// The loader starts the label that a module picks whether the menu shows it or not.
bool entrybuilder::givesoptions() const
{
    return seen.options && (!seen.hidden || seen.picked) && !istool() && chosen.isEmpty();
}

bool entrybuilder::startskernel() const
{
    return seen.kernel && !seen.nokernel && entries[position].kernel != context.kernelfile && !istool();
}

// A hidden entry with options, unless it starts a multiboot kernel, which no drive of ours can.
bool entrybuilder::startshidden() const
{
    return seen.options && seen.hidden && !istool() && !isstandin(entries[position].options) &&
           chosen.isEmpty();
}

void entrybuilder::open()
{
    if (firstonly && givesoptions())
        first = picked(current());
    else if (firstonly && !firsthidden && startshidden())
        firsthidden = picked(current());
    kernelshown |= !seen.hidden && startskernel() && chosen.isEmpty();
    if (!entries.isEmpty())
        close();
    seen = {};
    position = entries.size();
    entries.append({context.kernelfile, context.initrdfile,
                    QString("Untitled Entry %1 %2").arg(format.family).arg(position)});
}
