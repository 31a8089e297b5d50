#include "image/readers.h"

namespace {

void readlines(const QString &text, entrybuilder &menu)
{
    static const QRegularExpression titleline = anycase(R"(^title\s+\S)");
    static const QRegularExpression initrdline = anycase(R"(^initrd\s+(\S.*))");
    static const QRegularExpression kernelline = anycase(R"(^kernel\s+(\S+)\s*(.+)?)");
    // After its kernel line, an entry's modules make that kernel a multiboot one.
    static const QRegularExpression moduleline = anycase(R"(^module(nounzip)?\s+\S)");
    QString kernel;
    for (const QString &line : menulines(text, menu.context.budget)) {
        if (menu.finished())
            break;
        if (line.contains(moduleline)) {
            menu.multiboot(kernel);
        } else if (line.contains(titleline)) {
            menu.title(QString(line).remove("title", Qt::CaseInsensitive).trimmed());
        } else if (const auto initrd = initrdline.match(line); initrd.hasMatch()) {
            menu.initrds(initrd.captured(1).simplified().split(' '));
        } else if (const auto match = kernelline.match(line); match.hasMatch()) {
            kernel = match.captured(1);
            menu.kernel(kernel);
            if (match.hasCaptured(2))
                menu.options(match.captured(2));
        }
    }
}

constexpr menuformat grub{"Grub", readlines};

} // namespace

bootentrylist grubentries(const QString &text, menucontext &context)
{
    return readentries(grub, text, context, {});
}

bootentry grubkerneloptions(const QString &text, menucontext &context)
{
    return readoptions(grub, text, context, {});
}
