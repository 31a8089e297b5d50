#include "catalogue/customver.h"

namespace {

constexpr int slotcount = 9;
constexpr int labelcount = 9;

// No literal is handed to tr() in this file. That hides the context from lupdate, and so from the
// program's own translations, where a translator could turn a language into a custom build.
QString translated(const QString &source)
{
    const QString text = customver::tr(source.toUtf8().constData());
    return text.isEmpty() ? source : text;
}

customslot readslot(int number)
{
    // The slot's number goes in at "#", because the address keeps its "%1" and "%2" for later.
    const auto source = [number](QString pattern) { return pattern.replace('#', QString::number(number)); };
    const auto text = [&](const QString &pattern) { return translated(source(pattern)); };

    const QString name = source("Distro Name #");
    customslot slot;
    slot.entry.name = translated(name);
    slot.named = slot.entry.name != name;
    slot.isdiskimage = text("distro#format-iso").contains("img");
    slot.address = text("http://distro#.example/distro-release-%1/distro-architecture%2.iso");
    slot.entry.defaultversion = text("default-distro#version-1.0");
    slot.entry.description =
        text("<b>Homepage:</b> <a href=\"http://distro#.example\">http://distro#.example</a><br/>"
             "<b>Description:</b> This distro # is unique and great in these ways.<br/>"
             "<b>Install Notes:</b> You will have to do this to install this distribution #.");
    slot.entry.versions << text("distro#version-1.0");
    for (int label = 1; label <= labelcount; ++label) {
        for (const char *tags : {"", "_x64", "_Live", "_Live_x64"})
            slot.entry.versions << text("someotherversion#-" + QString::number(label) + tags);
    }
    return slot;
}

} // namespace

bool iscustomver()
{
    return translated("iscustomver-no") == "iscustomver-yes";
}

QString customtitle()
{
    const QString source = "Custom Brinvale Build";
    const QString title = translated(source);
    return title == source ? QString() : title;
}

QString customarch(bool want64bit)
{
    return translated(want64bit ? "amd64" : "i386");
}

QList<customslot> customslots()
{
    QList<customslot> all;
    for (int number = 1; number <= slotcount; ++number)
        all << readslot(number);
    return all;
}

QList<distroentry> customcatalogue()
{
    QList<distroentry> entries;
    for (const customslot &slot : customslots()) {
        if (entries.isEmpty() || slot.named)
            entries << slot.entry;
    }
    return entries;
}
