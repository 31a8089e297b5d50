/*
 * Feeds small menus, written as text, to the menu readers and compares the entries and options
 * they return with rows written out by hand. The reader tests build a menucontext in memory with
 * imageof, run the options reader and the entries reader on that one context, and flatten the
 * result with shown. Two further tests check that looping or exploding menus are cut short, and a
 * benchmark reads a large one. The last tests leave memory for real files: they make filesystems
 * at device paths, rewrite options for them, and check menus kept on a drive.
 */
#include "support.h"

#include "image/bootfiles.h"
#include "image/bootoptions.h"
#include "image/imagemenus.h"
#include "image/owncfg.h"
#include "image/readers.h"
#include "system/devices.h"

#include <QElapsedTimer>

namespace {

// An image written as text: a line "== path" begins each file, or "== path -> text" a link. Only a
// file with "empty" in its name is.
menucontext imageof(const QString &text)
{
    // The order of the files matters: onemenu reads whichever file comes first in the context.
    archivefiles files;
    QHash<QString, QString> contents;
    // Whatever precedes the first "== " is dropped by mid(1). The split happens at each "== ",
    // even within a line, so a fixture's contents must not hold that sequence.
    for (const QString &file : text.split("== ").mid(1)) {
        const QStringList head = file.section('\n', 0, 0).split(" -> ");
        // Size only tells empty from not empty: "== k" with nothing below it still counts as one
        // byte, though reading it gives no text. The link target stays empty for a plain file.
        files.append({head[0], head[0].contains("empty") ? 0U : 1U, head.size() > 1, head.value(1)});
        contents.insert(head[0], file.section('\n', 1));
    }
    // The lambda holds its own copy of the contents, so the context stays usable after this
    // function returns, and a file that the text lacks reads as an empty string. Options are
    // merely trimmed, which keeps the drive's rewrites out of these tests. The capitals in /K and
    // /I mark, in the expected rows, a kernel or initrd that fell back to the drive's default.
    return {.files = menufilesof(files),
            .index = files,
            .readmember = [contents](const QString &member) { return contents.value(member); },
            .adaptoptions = [](const QString &options) { return options.trimmed(); },
            .kernelfile = "/K",
            .initrdfile = "/I"};
}

// Gives "label|kernel|initrd|options" per entry, joined by " // ", so a missing, extra or
// misplaced entry shows in one string comparison. An empty list gives an empty string.
QString shown(const bootentrylist &entries)
{
    QStringList rows;
    for (const bootentry &entry : entries)
        rows << QStringList{entry.label, entry.kernel, entry.initrd, entry.options}.join('|');
    return rows.join(" // ");
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without it. The menu
// tests build a new context per row, so no variable set by one row's menu reaches the next.
class readerstest : public QObject {
    Q_OBJECT

private slots:
    // The first file is the one to read, and its name chooses the reader.
    void onemenu_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("options");

        // The first initrd named, /a, wins over the later initrd= and the initrd line. A second
        // kernel line without a label opens an entry named after its index, 1. Label x, with
        // nothing before the next label, gives no entry, while the last label, y, gets the
        // fallbacks.
        QTest::newRow("syslinux entries")
            << "== s.cfg\nLABEL live\r\n  MENU LABEL ^Start  # default\nKERNEL /k extra\n"
               "APPEND initrd=/a initrd=/b quiet --\ninitrd /ignored\nkernel /k2\ninitrd /i2\nlabel x\nlabel "
               "y"
            << "^Start|/k|/a|extra quiet -- // Untitled Entry Syslinux 1|/k2|/i2| // y|/K|/I|"
            << "extra quiet --";
        // The word after append is a menu's name here, so it must not become A's options. It is
        // matched without regard to case, and x/SUB.cfg is taken over the deeper x/y/sub.cfg. The
        // submenu's entries stand between A and b.
        QTest::newRow("syslinux submenu")
            << "== s.cfg\nlabel a\nkernel vesamenu.c32\nappend sub.cfg\nmenu label A\nlabel b\nkernel kb\n"
               "== x/y/sub.cfg\nlabel deep\n== x/SUB.cfg\nlabel sub\nkernel ks\nappend inner"
            << "A|/K|/I| // sub|ks|/I|inner // b|kb|/I|"
            << "inner";
        // The two files include each other and t.cfg also includes itself, yet each gives its
        // entry once. The outer file's entry comes first although its include line precedes it.
        QTest::newRow("syslinux includes in a ring")
            << "== s.cfg\ninclude /d/t.cfg\nappend outer\n== d/t.cfg\ninclude s.cfg\ninclude t.cfg\nlabel t"
            << "Untitled Entry Syslinux 0|/K|/I|outer // t|/K|/I|"
            << "outer";
        // Only the first of several initrds is kept, and the initrd16 line wins over initrd=/x.
        // Taking that word out leaves its two blanks, hence "a  b". A # inside quotes belongs to
        // the title, and an entry without its closing brace still counts.
        QTest::newRow("GRUB 2 entries")
            << "== grub.cfg\nmenuentry \"One\" --class x {\nlinux /k1\ninitrd /i1 /i2\n}\nmenuentry 'single' "
               "{\n"
               "linux16 /k2 a initrd=/x b\ninitrd16 /i16\n}\nmenuentry \"cut # off\" {"
            << "One|/k1|/i1| // single|/k2|/i16|a  b // cut # off|/K|/I|"
            << "a  b";
        // Blanks around = are accepted and words after the value dropped. SET in capitals is no
        // command, so c stays unset and the brackets end up empty. e=f=g parts at the first =,
        // giving f=g. Single quotes and a backslash keep $a from being replaced.
        QTest::newRow("GRUB 2 variables")
            << "== grub.cfg\nset a = \"x y\" dropped\nset b='${a}'z\nSET c=no\nset d=\"\"\ne=f=g\n"
               "linux /k ${a} [${c}$c${d}] $e findiso=\"${iso_path}\" '$a' \\$a"
            << "Untitled Entry Grub 0|/k|/I|x y [] f=g findiso= $a $a"
            << "x y [] f=g findiso= $a $a";
        // The first loop has to be run, not skipped: n goes from 0 to 1, then to 2, where the
        // condition fails, and the entry shows n=2. The second waits for a key, and the reader
        // must get past it to reach the entry.
        QTest::newRow("GRUB 2 loops")
            << "== grub.cfg\nset n=0\nwhile [ $n != 2 ]; do if [ $n = 0 ]; then set n=1; else set n=2; fi; "
               "done\n"
               "while true; do if keystatus --shift; then break; fi; done\nmenuentry a {\nlinux /k n=$n\n}"
            << "a|/k|/I|n=2"
            << "n=2";
        // Own sees v=late, so the sourced file is run before the lines after it, yet Own is listed
        // ahead of More. The options reader gives More's "first", the first met in running order.
        // The configfile line names the menu itself and must not repeat its entries.
        QTest::newRow("GRUB 2 includes")
            << "== grub.cfg\nsource /boot/more.cfg\nconfigfile grub.cfg\nmenuentry \"Own\" {\nlinux /k ${v}\n"
               "== boot/more.cfg\nset v=late\nmenuentry \"More\" {\nlinux /m first"
            << "Own|/k|/I|late // More|/m|/I|first"
            << "first";
        // A backslash at a line's end joins the next line directly, so c=d and e become c=de. One
        // inside a comment joins nothing, or the initrd line would be lost. A doubled backslash is
        // a literal one, so the initrd line after it also stands alone.
        QTest::newRow("GRUB 2 lines that go on") << "== grub.cfg\nmenuentry \"On\" {\n  linux ($v)/k \\\n    "
                                                    " a=b\\\n  c=d\\\ne # f \\\n  initrd /i\n}\n"
                                                    "menuentry \"Escaped\" {\nlinux /k2 \\\\\n  initrd /i2\n}"
                                                 << "On|()/k|/i|a=b c=de // Escaped|/k2|/i2|\\\\"
                                                 << "a=b c=de";
        // Semicolons and braces inside quotes end neither a command nor an entry. An option with
        // blanks is quoted as a whole, so a="x; y" comes out as "a=x; y". The brace that touches z
        // is not part of the option.
        QTest::newRow("GRUB 2 commands on one line")
            << "== grub.cfg\nmenuentry \"A;{b}\" { linux /k a=\"x; y\" ${v}w ; initrd /i; }\nmenuentry B {\n"
               "linux /k2 z}\n}"
            << "A;{b}|/k|/i|\"a=x; y\" w // B|/k2|/I|z"
            << "\"a=x; y\" w";
        // Commands count even when they follow then or else on the same line. The image holds x,
        // so the first test succeeds and linux runs; the else branch with /j is not taken.
        QTest::newRow("GRUB 2 commands after a keyword")
            << "== grub.cfg\nmenuentry A {\nif [ -e /x ]; then linux /k a; fi\nif true; then\ninitrd /i\n"
               "else initrd /j; fi\n}\n== x\n"
            << "A|/k|/i|a"
            << "a";
        // An entry that only chainloads is left out. A second kernel line opens an untitled entry,
        // whose initrd=/x stays among the options and does not replace /I. The linux line is
        // ignored in this kind of menu.
        QTest::newRow("GRUB legacy")
            << "== menu.lst\nTITLE Chain\nchainloader +1\ntitle \"A\" Subtitle\nkernel (cd)/k\ninitrd /i /j\n"
               "kernel /k2 initrd=/x quiet\nlinux /no a"
            << "\"A\" Sub|(cd)/k|/i| // Untitled Entry Grub 1|/k2|/I|initrd=/x quiet"
            << "initrd=/x quiet";
    }

    void onemenu()
    {
        QFETCH(QString, image);
        menucontext context = imageof(image);
        const QString name = context.files.first();
        const QString text = context.readmember(name);
        if (name == "menu.lst") {
            QTEST(shown(grubentries(text, context)), "entries");
            QTEST(grubkerneloptions(text, context).options, "options");
        } else {
            const bool grub = name == "grub.cfg";
            // The options and entries readers share one context, and that context also carries the
            // GRUB variables, as hostilemenusarebounded shows by looking at them after a read.
            QTEST((grub ? grub2options : syslinuxoptions)(text, context, {name}).options, "options");
            QTEST(shown((grub ? grub2entries : syslinuxentries)(text, context, {name})), "entries");
        }
    }

    void awholeimage_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("topdir");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("options");

        // Entries come from menu.lst, then isolinux.cfg, then grub.cfg. Both of the latter have a
        // "Live", and the one kept has isolinux's options, sys, not two. /missing is not in the
        // image and becomes /K, while k and /k are found as c/k. The value of e comes from
        // grubenv, without its quotes.
        QTest::newRow("the first title wins, and syslinux's options")
            << "== boot/grub/grub.cfg\nmenuentry \"Live\" {\nlinux /k two\nmenuentry \"Env\" {\nlinux /k "
               "${e}\n"
               "== boot/grub/grubenv\ne=\"v\"\n== i/isolinux.cfg\nlabel Live\nkernel k\nappend initrd= sys\n"
               "== menu.lst\ntitle Old\nkernel /missing legacy\n== c/k\n"
            << ""
            << "Old|/K|/I|legacy // Live|/c/k|/I|sys // Env|/c/k|/I|v"
            << "sys";
        // The empty isolinux.cfg offers no options, so other.cfg gives them, ahead of menu.lst. It
        // adds no entry of its own, though.
        QTest::newRow("any .cfg may give the options")
            << "== menu.lst\nkernel /k legacy\n== isolinux.cfg\n== other.cfg\nappend other"
            << ""
            << "Untitled Entry Grub 0|/K|/I|legacy"
            << "other";
        // Paths are given relative to the top directory, whether the menu names them with it or
        // without. top/c/k is preferred to top/old/c/k, which is listed first.
        QTest::newRow("below a top directory") << "== top/old/c/k\n== top/c/k\n== top/c/i\n== "
                                                  "top/isolinux.cfg\nlabel a\nkernel /c/k\ninitrd top/c/i"
                                               << "top"
                                               << "a|/c/k|/c/i|"
                                               << "";
        // These two file names alone, with no menu, are enough to give the marker instead of
        // options.
        QTest::newRow("SaLT") << "== BOOT/grub2-linux.img\n== boot/grub/salt.env\n"
                              << ""
                              << "" << saltmarker;
    }

    void awholeimage()
    {
        QFETCH(QString, image);
        QFETCH(QString, topdir);
        menucontext context = imageof(image);
        context.topdir = topdir;
        QTEST(imagebootoptions(context).options, "options");
        QTEST(shown(imagebootentries(context)), "entries");
    }

    // The default entry comes first, with members' paths.
    void menusastheyare_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("menu");
        // Adds the same kernels, initrds and module to each image, since a name that matches no
        // file would turn into /K or /I and hide what the row is about.
        const auto row = [](const char *name, const QString &image, const QString &menu) {
            QTest::newRow(name) << image + "\n== k\n== i\n== k2\n== ucode.cpio\n== chain.c32\n" << menu;
        };
        // Entry m stands first but has no options, so a is expected as the default. Its append
        // line must still count although it precedes the linux line.
        row("options before their kernel",
            "== isolinux.cfg\nlabel m\nkernel k2\nlabel a\nappend x\nlinux k\ninitrd i",
            "a|k|i|x // m|/k2|/I| // a|/k|/i|x");
        // From b/c, "linux" is b/c/linux and not a/linux, the include takes the txt.cfg beside the
        // menu, and ../../i climbs to i at the root.
        row("names count from the menu's folder",
            "== a/linux\n== a/txt.cfg\nappend wrong\n== b/c/linux\n== b/c/isolinux.cfg\ninclude txt.cfg\n"
            "== b/c/txt.cfg\nlabel a\nkernel linux\nappend initrd=../../i x",
            "a|b/c/linux|i|x // a|/b/c/linux|/i|x");
        // The loader puts the kernel line's words before the append line's, or the menu's.
        row("options on the kernel line",
            "== isolinux.cfg\nappend all\nlabel a\nkernel k safe initrd=i\nappend x\nlabel b\nappend y\n"
            "LINUX k2  one  two\nlabel c\nkernel k nomodeset\nlabel d\nlinux k quiet\nappend -\n"
            "label e\ncom32 linux.c32 k early\nappend late",
            "a|k|i|safe x // a|/k|/i|safe x // b|/k2|/I|one  two y // c|/k|/I|nomodeset all // "
            "d|/k|/I|quiet // e|/k|/I|early late");
        // The label inside "menu begin" names the submenu. It must not rename a, the entry that
        // was open before it.
        row("a submenu's label",
            "== isolinux.cfg\nlabel a\nlinux k\nappend x\nmenu begin\nmenu label Tools\n"
            "label b\nmenu label B\nlinux k2\nmenu end",
            "a|k||x // a|/k|/I|x // B|/k2|/I|");
        // The append line of a config entry gives a directory, not kernel options, so c leaves no
        // entry. ${server} stays as written, since syslinux menus have no such variables.
        row("a config line",
            "== isolinux.cfg\nlabel c\nconfig d/more.cfg\nappend ../../\n"
            "== d/more.cfg\nlabel a\nlinux /k\nappend ip=${server}",
            "a|k||ip=${server} // a|/k|/I|ip=${server}");
        // ifcpu64.c32 picks one of the labels it is given, so s itself is no entry. chain.c32
        // exists in the image but is a module, and must not be taken for a kernel.
        row("modules",
            "== isolinux.cfg\nlabel s\ncom32 ifcpu64.c32\nappend a -- m32\nlabel g\nappend ntldr=/grldr\n"
            "kernel chain.c32\nlabel a\nkernel k\nappend x",
            "a|k||x // a|/k|/I|x");
        // whichsys.c32 chooses by how the loader was started. Only the label after -iso- applies
        // to an image, so net.cfg's entry must not appear.
        row("a menu for network boots",
            "== isolinux.cfg\nlabel s\ncom32 whichsys.c32\nappend -pxe- net -iso- cd\n"
            "label net\nconfig net.cfg\nlabel cd\nlinux k\nappend x\n== net.cfg\nlabel n\nlinux k\nappend "
            "nfs",
            "cd|k||x // cd|/k|/I|x");
        // The microcode archive comes first in all three ways to list initrds. Taking the first
        // name blindly would give a system without its real initrd, so i is expected each time.
        row("microcode",
            "== isolinux.cfg\nlabel a\nkernel k\nappend initrd=ucode.cpio,i x\nlabel b\nkernel k\n"
            "initrd ucode.cpio,i\n== grub.cfg\nmenuentry c {\nlinux ($root)/k\ninitrd /ucode.cpio /i\n}",
            "a|k|i|x // a|/k|/i|x // b|/k|/i| // c|/k|/i|");
        // The help text holds a line that begins with "Linux", which would read as a kernel line
        // if the text block were not skipped.
        row("entries that start nothing",
            "== isolinux.cfg\nlabel Disk\nlocalboot 0x80\nappend -\nlabel a\nkernel k\nappend x\ntext help\n"
            "Linux as usual\nendtext\nlabel Back..\nmenu exit\n== grub.cfg\nmenuentry Reboot {\nreboot\n}",
            "a|k||x // a|/k|/I|x");
        // The append line above the labels serves those without their own. For b, its own line
        // replaces the options, leaving y, but the shared initrd remains.
        row("options for all labels",
            "== isolinux.cfg\nappend initrd=i x\nlabel Disk\nlocalboot 0\nlabel a\nkernel k\n"
            "label b\nkernel k2\nappend y",
            "a|k|i|x // a|/k|/i|x // b|/k2|/i|y");
        // Here m has options and a has none, the reverse of what usually decides for an entry, and
        // a must still be the default.
        row("a memory test is not the default",
            "== memtest\n== isolinux.cfg\nmenu include m.cfg\n== m.cfg\nlabel a\nkernel k\n"
            "initrd i\nlabel m\nkernel memtest\nappend x",
            "a|k|i| // a|/k|/i| // m|/memtest|/I|x");
        // Adjacent quoted pieces join into one title, so 'It'\''s {g}' is It's {g}. The values of
        // --class and --hotkey are not titles, and words after the title are dropped.
        row("GRUB 2 titles",
            "== grub.cfg\nmenuentry --hotkey=g 'It'\\''s {g}' {\nlinux /k x\n}\n"
            "menuentry --class a \"A \\\"b\\\"\" --hotkey c $id 'd' {\nlinux /k2\n}",
            "It's {g}|k||x // It's {g}|/k|/I|x // A \"b\"|/k2|/I|");
        // The default entry keeps the link's own name, b/vmlinuz, and the name of the empty
        // initrd. The listed entry has the link's target, /k, and falls back to /I.
        row("links and empty files",
            "== b/vmlinuz -> ../k\n== empty\n== isolinux.cfg\nlabel a\nkernel b/vmlinuz\n"
            "initrd empty",
            "a|b/vmlinuz|empty| // a|/k|/I|");
    }

    void menusastheyare()
    {
        QFETCH(QString, image);
        menucontext context = imageof(image);
        // The default entry has image paths without a leading slash and may have no initrd. The
        // entries after it have paths on the drive, with /I filled in.
        const bootentrylist first{imagebootoptions(context)};
        QTEST(shown(first + imagebootentries(context)), "menu");
    }

    // Unbounded, the includes would take 20^30 reads and the variable 2^100 characters.
    void hostilemenusarebounded()
    {
        // Each set line doubles v, so its length would run 1, 2, 4 and so on.
        QString image =
            "== grub.cfg\nset v=x\n" + QString("set v=${v}${v}\n").repeated(100) + "source f0.cfg\n";
        // Each of the 30 files sources the next one 20 times, and the last names f30.cfg, which
        // the image lacks. No file has a kernel line, so the options stay empty.
        for (int level = 0; level < 30; ++level)
            image +=
                QString("== f%1.cfg\n").arg(level) + QString("source f%1.cfg\n").arg(level + 1).repeated(20);
        menucontext context = imageof(image);
        QCOMPARE(imagebootoptions(context).options, "");
        // The options alone would not show whether v was kept short, so the test looks at the
        // variable left in the context.
        QVERIFY(context.grubvars["v"].size() <= longestline);
    }

    // Patterns that make a backtracking matcher try each way of matching, each read well within seconds.
    void craftedpatternsendsoon_data()
    {
        QTest::addColumn<QString>("image");
        QString names;
        // Each name is four digits, 99 times a, then b. The pattern below ends in a, so no name
        // can match, but a matcher that backtracks would first try placing 21 stars among the a's
        // for 3000 names.
        for (int i = 0; i < 3000; ++i)
            names += "== n/" + QString::number(i).rightJustified(4, '0') + QString(99, 'a') + "b\n";
        const QString stars = "/n/" + QString("*a").repeated(21);
        QTest::newRow("wildcards")
            << "== grub.cfg\n" + QString("for f in %1; do source $f; done\n").arg(stars).repeated(8) + names;
        // The 40 a's can be shared out among the nested groups in a huge number of ways, and the
        // final b makes all of them fail at the $.
        QTest::newRow("a regular expression")
            << "== grub.cfg\n" +
                   QString("regexp --set=x '^(a|a|aa)*(a+)+$' '%1b'\n").arg(QString(40, 'a')).repeated(1024);
        // None of these conditions can change, so the reader itself has to give up on the loops.
        QTest::newRow("loops without end") << "== grub.cfg\nwhile true; do until false; do set a=b; done; "
                                              "done\nwhile [ 1 -lt 2 ]; do true; done\n";
    }

    void craftedpatternsendsoon()
    {
        QFETCH(QString, image);
        menucontext context = imageof(image + "== k\n");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(imagebootoptions(context).options, "");
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // A large menu of the shape that live images' builders write: a theme, a submenu per language, an
    // entry per mode in each, and a tools file.
    void readingalargemenu()
    {
        QString image = "== boot/grub/grub.cfg\nsource /boot/grub/config.cfg\nset default=0\n"
                        "if [ \"$grub_platform\" = efi ]; then set lang=en; fi\n"
                        "menuentry \"Live system\" --hotkey=l {\n  linux /live/vmlinuz boot=live components "
                        "quiet splash\n  initrd /live/initrd.img\n}\n";
        for (int language = 0; language < 40; ++language) {
            image += QString("submenu 'Language %1' {\n  set lang=l%1\n").arg(language);
            for (const char *mode : {"quiet splash", "nomodeset", "toram", "noapic noapm", "memtest"})
                image += QString("  menuentry \"Live %1 (%2)\" --class debian {\n    linux /live/vmlinuz "
                                 "boot=live components locales=l%1 %2\n    initrd /live/initrd.img\n  }\n")
                             .arg(language)
                             .arg(mode);
            image += "}\n";
        }
        image += "source /boot/grub/tools.cfg\n== boot/grub/config.cfg\nset menu_color_normal=cyan/blue\n"
                 "insmod play\nplay 960 440 1 0 4 440 1\n== boot/grub/tools.cfg\n"
                 "menuentry 'Memory test' {\n  linux16 /live/memtest86+.bin\n}\n== live/vmlinuz\n"
                 "== live/initrd.img\n== live/memtest86+.bin\n";
        bootentrylist entries;
        QString options;
        // The body may run many times, so the context is built inside it; otherwise later rounds
        // would start with the variables of the earlier ones.
        QBENCHMARK
        {
            menucontext context = imageof(image);
            options = imagebootoptions(context).options;
            entries = imagebootentries(context);
        }
        QCOMPARE(options, "boot=live components quiet splash");
        // One live entry, 40 languages with 5 modes each, and the memory test: 1 + 200 + 1. The
        // submenus themselves are not entries. The language number in each title keeps titles
        // distinct, as entries with a repeated title are dropped.
        QCOMPARE(entries.size(), 202);
    }

    void optionsforthetarget_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("mkfs");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("adapted");
        QTest::addColumn<QString>("label");
        const QString stick = "/dev/sdb1";
        // The fixed volume ID makes the expected UUID known: 1234abcd reads back as 1234-ABCD.
        const QString fat = "mkfs.vfat -i 1234abcd";
        // Without a UUID, a root can only be found by its label, which leads to the LIVE rows.
        const QString nouuid = "mkfs.ext2 -q -U clear";

        QTest::newRow("by UUID") << stick << fat << " root=live:CDLABEL=CD quiet "
                                 << "root=live:UUID=1234-ABCD quiet"
                                 << "None";
        QTest::newRow("a live root by label")
            << stick << fat << "root=live:LABEL=Fedora-Live-21 ro root=LABEL=x"
            << "root=live:UUID=1234-ABCD ro root=UUID=1234-ABCD"
            << "None";
        QTest::newRow("CD words")
            << stick << fat << "rootfstype=iso9660 pmedia=cd theme:sabayon root=/dev/sr0"
            << "rootfstype=auto pmedia=usbflash theme:sabayon cdroot_type=vfat root=/dev/sr0"
            << "None";
        QTest::newRow("the image's label") << stick << fat << "archisolabel=ARCH_2011 x"
                                           << "archisolabel=ARCH_2011 x"
                                           << "ARCH_2011";
        // An ext2 label holds 16 characters, so the 19 letters are cut after p. The option must be
        // cut alike, or it would name a label that the drive does not have.
        QTest::newRow("as much of it as fits") << stick << nouuid << "archisolabel=abcdefghijklmnopqrs"
                                               << "archisolabel=abcdefghijklmnop"
                                               << "abcdefghijklmnop";
        // An existing label is kept and the option follows it, with the blank written as \x20 so
        // that it stays one word.
        QTest::newRow("the drive's own label") << stick << fat + " -n 'MY STICK'"
                                               << "archisolabel=ARCH"
                                               << R"(archisolabel=MY\x20STICK)"
                                               << "MY STICK";
        QTest::newRow("LIVE") << stick << nouuid << "root=LABEL=CD1"
                              << "root=LABEL=LIVE"
                              << "LIVE";
        QTest::newRow("LIVE for a live root") << stick << nouuid << "root=live:LABEL=CD1"
                                              << "root=live:LABEL=LIVE"
                                              << "LIVE";
        QTest::newRow("not over a label") << stick << nouuid + " -L mine"
                                          << "root=LABEL=CD1"
                                          << "root=LABEL=mine"
                                          << "mine";
        // This device shares no disk with the stick, and its label must stay unwritten even though
        // the options ask for one. "None" is what a drive without a label reads as.
        QTest::newRow("not on the system's disk") << "/dev/sda3" << nouuid << "root=LABEL=CD1 archisolabel=A"
                                                  << "root=LABEL=None archisolabel=None"
                                                  << "None";
    }

    void optionsforthetarget()
    {
        QFETCH(QString, device);
        QFETCH(QString, mkfs);
        QFETCH(QString, options);
        // Removes whatever stands at the device's path and puts a 2 MB plain file with a new
        // filesystem there, so this must run where those /dev paths may be replaced.
        shell(QString("rm -f %1; truncate -s 2M %1; %2 %1").arg(device, mkfs));
        const toolpaths tools = realtools();
        targetinfo target{.targettype = usbdrivetype(),
                          .targetmount = mountdrive(enterfreshdir() + "drive", "1M"),
                          .targetdevice = device,
                          .targetdevid = getdevid(tools, device),
                          .filesdevice = device};
        // The label is written only once the run goes on, and then what the drive carries takes its place.
        const QString before = readdevlabel(tools, device);
        defaultentry entry{.bootoptions = adaptbootoptions(tools, target, options).value};
        // The extra entry starts with the same options as the default one, to show that writing
        // the label updates both.
        bootentrylist extras{{.options = entry.bootoptions}};
        QCOMPARE(readdevlabel(tools, device), before);
        QVERIFY(writeaskedlabel(tools, target, entry, extras));
        QTEST(entry.bootoptions, "adapted");
        QTEST(extras[0].options, "adapted");
        QTEST(readdevlabel(tools, device), "label");
    }

    void afileoftheusers()
    {
        enterfreshdir();
        put("both",
            "kernel /k legacy\ninclude x.cfg\nappend initrd=/i root=LABEL=CD archisolabel=A pmedia=cd");
        put("legacy", "kernel /k legacy");
        // Only the image's own loader can start these, so they have no options for a kernel of the user's.
        put("xen", "label xen\nkernel mboot.c32\nappend /xen.gz --- /k quiet --- /i\nlabel k\nkernel /k\n");
        put("xen.lst", "title Xen\nkernel /xen.gz dom0_mem=1G\nmodule /k quiet\n");
        // The kernel line's words come before the append line's, and initrd= is dropped. pmedia is
        // rewritten, but the labels stay, since no target is passed to take a UUID or label from.
        // The missing x.cfg does no harm.
        QCOMPARE(cfgfileoptions("both"), "legacy root=LABEL=CD archisolabel=A pmedia=usbflash");
        QCOMPARE(cfgfileoptions("legacy"), "legacy");
        QCOMPARE(cfgfileoptions("xen"), "");
        QCOMPARE(cfgfileoptions("xen.lst"), "");
        QCOMPARE(cfgfileoptions("missing"), "");
    }

    void anowncfgmustbootsomething_data()
    {
        // The row's name is itself the menu text, which the test writes to cd/more.cfg.
        QTest::addColumn<bool>("boots");
        QTest::newRow("label a\nLINUX vmlinuz\nappend initrd=a,/b") << true;
        QTest::newRow("label a\nLINUX vmlinuz\nappend initrd=a,/missing") << false;
        QTest::newRow("label disk\ncom32 chain.c32 hd0") << false;
        QTest::newRow("label a\nkernel vmlinuz\ntext help\nInitrd and kernel are copied.\nendtext") << true;
        // With no kernel line the label names the kernel. The next row has the same label, but
        // localboot means that it starts no kernel.
        QTest::newRow("label vmlinuz\nappend initrd=a") << true;
        QTest::newRow("label vmlinuz\nlocalboot 0x80") << false;
        QTest::newRow("label a\nkernel empty") << false;
        QTest::newRow("label a\nkernel vmlinuz\ninitrd empty") << false;
        // This path and the next two lead off the drive, by ".." or through the link to /etc, to
        // files that may well exist on the host. They must not count.
        QTest::newRow("label a\nkernel /../../../../etc/passwd") << false;
        QTest::newRow("label a\nkernel /away/passwd") << false;
        QTest::newRow("include /../host.cfg") << false;
    }

    void anowncfgmustbootsomething()
    {
        const QString drive = enterfreshdir() + "drive/";
        // Lies beside the drive, not on it, and names a kernel that the drive does have. If it
        // were read, the last row would wrongly boot.
        put("host.cfg", "label a\nkernel /b");
        // The menu includes itself, then goes on to main.cfg with /cd/ as the folder that names
        // count from; main.cfg includes more.cfg. The row's text is thus reached only through both
        // steps, and its vmlinuz means cd/vmlinuz.
        put("drive/syslinux/syslinux.cfg",
            "default menu.c32\ninclude syslinux.cfg\nconfig /cd/main.cfg /cd/");
        put("drive/cd/main.cfg", "menu include more.cfg");
        put("drive/cd/more.cfg", QTest::currentDataTag());
        // tee puts a byte of text into each named file, so only "empty" has no content. chain.c32
        // exists too, so its row fails because it is a module and not because it is missing.
        shell("cd drive; ln -s /etc away; touch cd/empty; echo x | tee syslinux/menu.c32 "
              "cd/{chain.c32,a,vmlinuz} b");
        QTEST(owncfgboots(drive, "syslinux/syslinux.cfg"), "boots");
    }
};

QTEST_GUILESS_MAIN(readerstest)
#include "readers_test.moc"
