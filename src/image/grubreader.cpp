#include "image/readers.h"

namespace {

const QRegularExpression kernelline = anycase(R"(^kernel\s+(\S+)\s*(.*))");

} // namespace

bootentrylist grubentries(const QString &text, const menucontext &context)
{
    static const QRegularExpression titleline = anycase(R"(^title\s+\S)");
    static const QRegularExpression initrdline = anycase(R"(^initrd\s+(\S+))");
    entrybuilder menu(context, "Grub");
    for (const QString &line : menulines(text)) {
        if (line.contains(titleline)) {
            menu.title(QString(line).remove("title", Qt::CaseInsensitive).trimmed());
        } else if (const auto initrd = initrdline.match(line); initrd.hasMatch()) {
            menu.current().initrd = initrd.captured(1);
        } else if (const auto kernel = kernelline.match(line); kernel.hasMatch()) {
            menu.kernel(kernel.captured(1));
            menu.current().options = context.adaptoptions(kernel.captured(2));
        }
    }
    return menu.entries;
}

QString grubkerneloptions(const QString &text, const menucontext &context)
{
    for (const QString &line : menulines(text)) {
        if (const QString options = kernelline.match(line).captured(2); !options.isEmpty())
            return context.adaptoptions(options);
    }
    return {};
}
