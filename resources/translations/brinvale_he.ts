<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <extracomment>Not shown. Translate as &quot;RightToLeft&quot; for a language that is written that way.</extracomment>
        <translation>RightToLeft</translation>
    </message>
</context>
<context>
    <name>brinvale</name>
    <message>
        <source>Open Disk Image File</source>
        <translation>פתיחת קובץ דמות כונן</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>כל הקבצים</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>תקליטון</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>פתיחת קובץ ליבה</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>פתיחת קובץ initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>פתיחת קובץ ההגדרות של מנהל האתחול</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>נא לחבר החסן USB נייד</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>לא נמצאו החסני USB ניידים. אם כבר חיברת כונן USB, כדאי לנסות לפרמט אותו מחדש בתור FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>הכונן %1 אינו מעוגן</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>תחילה יש לעגן את כונן ה־USB ‏%1 לנקודת עיגון. רוב ההפצות עושות זאת אוטומטית לאחר ניתוק הכונן וחיבורו מחדש.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>בחירת הפצה</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>יש לבחור הפצה לטעינה.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>בחירת קובץ דמות כונן</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>יש לבחור קובץ דמות כונן לטעינה.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>בחירת קובץ ליבה ו/או initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>יש לבחור קובץ ליבה ו/או קובץ initrd לטעינה.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>קובץ דמות הכונן לא נמצא</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>קובץ דמות הכונן שצוין, %1, אינו קיים.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>קובץ הליבה לא נמצא</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>קובץ הליבה שצוין, %1, אינו קיים.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>קובץ ה־initrd לא נמצא</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>קובץ ה־initrd שצוין, %1, אינו קיים.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;הורדו:&lt;/b&gt; %1 מתוך %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;הועתקו:&lt;/b&gt; %1 מתוך %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(בביצוע)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(הסתיים)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>הקובץ %1 קיים, לדרוס אותו?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>הקובץ %1 כבר קיים. יש ללחוץ על „כן להכל” כדי לדרוס אותו בלי להישאל שוב, על „כן” כדי לאשר דריסה של כל קובץ בנפרד, או על „לא” כדי להשאיר את הגרסה הקיימת. במקרה של ספק, יש ללחוץ על „כן להכל”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>אזל המקום ב־%1, לבטל את ההתקנה?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>אזל המקום בתיקייה %1. יש ללחוץ על „כן” כדי לבטל את ההתקנה, על „לא” כדי להתעלם מהשגיאה ולנסות להמשיך בהתקנה, או על „לא להכל” כדי להתעלם מכל שגיאות חוסר המקום.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>בכל אחד משני המצבים</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>במצב LiveUSB עם אחסון קבוע</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>לא ניתן למצוא את %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>לא ניתן למצוא את %1. רכיב זה נחוץ להתקנה %2.
יש להתקין את החבילה &quot;%3&quot; או את המקבילה לה בהפצה שלך.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== בחירת גרסה ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>ברוך בואך אל &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, הכלי ליצירת כוננים חיים. אופן השימוש:&lt;ol&gt;&lt;li&gt;יש לבחור הפצה וגרסה להורדה מהרשימה שלמעלה, או לציין למטה באופן ידני קבצים לטעינה.&lt;/li&gt;&lt;li&gt;יש לבחור סוג התקנה וללחוץ על „אישור” כדי להתחיל בהתקנה.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== בחירת הפצה ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>כונן USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>כונן קשיח</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;חילוץ קובץ ISO דחוס:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>חילוץ הגדרות מנהל האתחול</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>איתור קובץ הליבה בתוך %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>איתור קובץ ה־initrd בתוך %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>העתקת קובץ הליבה מתוך %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>העתקת קובץ ה־initrd מתוך %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>דמות הכונן %1 מכילה שם קובץ לא בטוח: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>לא ניתן לקרוא את דמות הכונן %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>הקבצים מחולצים, נא להמתין...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ארכיון:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;מקור:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;יעד:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;חולצו:&lt;/b&gt; 0 מתוך %1 קבצים</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;מקור:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;יעד:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;חולצו:&lt;/b&gt; %1 מתוך %2 קבצים</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>הגדרת האחסון הקבוע</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>לא ניתן לפרמט את קובץ האחסון הקבוע %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>סנכרון מערכות הקבצים</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>לאחר ההפעלה מחדש, יש לבחור ברשומה Brinvale בתפריט האתחול.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>לאחר ההפעלה מחדש, יש לבחור באפשרות האתחול מ־USB בתפריט האתחול של ה־BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>מחשב זה אינו עולה באמצעות GRUB: הנתיב %1 אינו קיים.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>הגדרת grub2 על %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>הגדרת grub על %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>לא ניתן לסמן את המחיצה %1 כפעילה.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>בכונן %1 יש טבלת מחיצות מסוג GPT, אך נדרשת טבלת מחיצות מסוג MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>לא ניתן לכתוב את קוד האתחול אל %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>התקנת extlinux על %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>לא ניתן להתקין את מנהל האתחול על %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>התקנת syslinux על %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>הקבצים בהורדה, נא להמתין...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;מקור:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;יעד:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;הורדו:&lt;/b&gt; 0 בתים</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>הקובץ קטן מדי: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>חיפוש בכתובת &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>נמצאו %1/%2 התאמות בכתובת &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>אין בתפריט האתחול אף רשומה שהליבה שלה נמצאת על %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>לא ניתן לכתוב את הקבצים הבאים אל %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>ההורדה של %1 %2 מהכתובת %3 נכשלה. נא לנסות להוריד את קובץ ה־ISO ישירות מהאתר ולציין אותו דרך האפשרות „דמות כונן”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>לא ניתן להעתיק את %1 אל %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>הקובץ מועתק, נא להמתין...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;הועתקו:&lt;/b&gt; 0 בתים</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>לא ניתן לקרוא את %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>לא ניתן לכתוב את %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>לא ניתן להסיר את %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>ההתקנה בוטלה כי אזל המקום ב־%1.</translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version loads the entire system into RAM and boots from memory, so installation is not required but optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version allows for booting in Live mode, from which malware scans can be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is booted and run in live mode; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 simply boots and runs; no installation is required to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch Linux starts from a minimal base and is updated continuously. It suits users who like to put their system together themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default version allows for installation over the internet (FTP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackTrack gathers the tools that security testers use to audit computers and networks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CentOS is built by its community from the sources of Red Hat Enterprise Linux, mainly for servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloneZilla copies, saves and restores whole disks and single partitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damn Small Linux fits a working desktop into about 50 MB and runs on very old computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian is a general-purpose system made by volunteers, known for its stability and its large choice of packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreamlinux is a Brazilian desktop system built on Debian, ready to play music and video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dr.Web AntiVirus checks and cleans a computer without starting the system installed on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elive puts the Enlightenment desktop on Debian and stays quick on modest hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fedora brings recent free software to desktops and developers, with a new release about twice a year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeBSD descends from Berkeley Unix and is widely used for servers and network equipment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeDOS runs DOS programs, such as old games and firmware updaters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the &lt;a href=&quot;%1&quot;&gt;manual&lt;/a&gt; for installation details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeNAS turns a computer into a file server that is managed from a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LiveCD version creates a RAM drive for FreeNAS, and uses a FAT formatted floppy disk or USB key for saving the configuration file. The embedded version allows installation to hard disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frugalware is a plainly built distribution for people who feel at home on the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default option allows for both installation over the internet (FTP), or offline installation using pre-downloaded installation ISO files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeeXboX is an Embedded Linux Media Center Distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gNewSense is for those who want nothing but free software, down to the drivers and firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gujin is a boot loader that looks through the disks and offers the systems it finds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaspersky Rescue Disk removes malware from a computer that is too badly infected to clean itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubuntu is Ubuntu with the KDE desktop and its applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LinuxConsole is a small, modular system for games and home use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1.0.2010 is latest 1.0, now available on rolling release (run liveuptate to update modules and kernel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux Mint builds on Ubuntu and gives newcomers a familiar desktop that needs little setting up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lubuntu is Ubuntu with a very light desktop, for computers with little memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandriva is a desktop distribution from France whose settings are all made with graphical tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NetInstall version allows for installation over the internet (FTP) or via pre-downloaded &lt;a href=&quot;%1&quot;&gt;&quot;Free&quot; iso image files&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEPIS is a Debian-based distribution. SimplyMEPIS is a user-friendly version based on KDE, while AntiX is a lightweight version for older computers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEPIS supports booting in Live mode, from which the installer can optionally be launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetbootCD offers a menu of distributions, then fetches and starts the chosen network installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetbootCD boots and runs in live mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NimbleX is a compact desktop built on Slackware and meant to be carried on a CD or USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NimbleX boots in Live mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTPasswd resets the forgotten password of a local Windows account and can edit the registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>openSUSE serves desktops and servers alike, and is installed and configured with YaST.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ophcrack recovers lost Windows passwords with the help of precomputed tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parted Magic is a toolbox for creating, resizing and repairing partitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puppy Linux is a small, quick desktop with the everyday programs included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sabayon Linux offers Gentoo as a finished desktop, with nothing to compile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LiteMCE edition is 2 GB, while the full edition will need an 8 GB USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salix is a GNU/Linux distribution based on Slackware (fully compatible) that is simple, fast and easy to use.&lt;br/&gt;Like a bonsai, Salix is small, light &amp; the product of infinite care.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default root password of the live system is &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slax is a portable system that is extended by dropping modules onto its drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SliTaz is a tiny independent distribution that works as a desktop or a small server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Boot Manager starts a system from a disk or CD drive that the BIOS cannot boot by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Grub Disk starts an installed system whose boot loader is broken, and helps to repair it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super OS is an unofficial derivative of Ubuntu which includes additional software by default. Requires a 2GB USB drive to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ubuntu is a widely used system for desktops and servers, built on Debian and easy to start with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xPUD starts in seconds and offers little more than a web browser and a media player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Live version loads the entire system into RAM and boots from memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xubuntu is Ubuntu with the Xfce desktop, which asks less of the hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zenwalk is a lean desktop built on Slackware, with one program for each task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3CX is a specialist, Debian-based Linux distribution designed to run a complete unified communications platform. It provides a complete open standards-based IP PBX and phone system that works with popular SIP trunks and IP phones. It will automatically configure all supported peripherals and it also comes with clients for Windows, OS X, iOS and Android. The ISO image includes a free license for the 3CX PBX edition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; %2&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Install Notes:&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to the main menu, select the &apos;Start Installation&apos; option, choose &apos;Network&apos; as the source, choose &apos;HTTP&apos; as the protocol, enter &apos;%1&apos; when prompted for a server, and enter &apos;%2&apos; when asked for the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root directory of your hard drive or USB drive. These can be obtained from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image may be incomplete, damaged or encrypted. Download it again, or choose another one.</source>
        <translation>ייתכן שדמות הכונן חלקית, פגומה או מוצפנת. יש להוריד אותה שוב או לבחור דמות אחרת.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>ההתקן %1 נמצא על הכונן שממנו פועלת מערכת זו. יש לבחור כונן אחר.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>יש לבחור כונן אחר, או להעתיק את הקבצים שלך מכונן זה למקום אחר ולהגדיר אותו מחדש עם טבלת מחיצות מסוג MBR ומחיצת FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>בהתקן %1 יש מערכת קבצים מסוג %2, אך נדרשת FAT32 או ext2 או ext3 או ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>אין קובץ תואם באף אתר מראה.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>אין שרת ידוע לרשומה זו.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>השרת שלח דף אינטרנט במקום הקובץ.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>עיגון הכונן %1 בוטל במהלך ההתקנה. יש לעגן אותו מחדש ולהתחיל את ההתקנה מההתחלה.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>זה אינו קובץ</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>הנתיב %1 הוא צינור או התקן, ולא ניתן לקרוא אותו כקובץ. יש לבחור קובץ.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>אפשרות ההפעלה %1 דורשת ערך.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>אפשרות ההפעלה %1 אינה מקבלת את הערך „%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>יש לציין אחד מהערכים הבאים: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>ערך לא מוכר לאפשרות הפעלה</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>אפשרות ההפעלה action=listdistros מציגה את הערכים הקיימים.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>יש למקם אותה אחרי אפשרות ההפעלה distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>יש לציין נתיב לקובץ הגדרות אתחול.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>לא ניתן לקרוא את הקובץ %1 של אפשרות ההפעלה %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>יש לציין מחיצה, למשל ‎/dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>יש לציין מספר שלם של MB בין 0 ל־%1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>רשומת ברירת המחדל של דמות הכונן מפעילה ליבת multiboot, כמו Xen, באמצעות מודול של מנהל האתחול של הדמות עצמה, ורשומה כזו אינה יכולה לעלות מהכונן. יש לבחור דמות כונן אחרת.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>תפריט ה־GRUB ‏%1 הוא קישור אל %2, שאינו קיים. יש לעגן את מערכת הקבצים שמכילה את יעד הקישור ולהתחיל את ההתקנה מחדש.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>אין תפריט GRUB להוספת הרשומות: %1 אינו קיים וגם %2 אינו קיים.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>הנתיב %1 נמצא על ההתקן %2, שאינו מחיצת כונן רגילה. אין תמיכה ב־LVM, ב־RAID ובכרכים מוצפנים.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>בתיקייה ‎/boot נמצאים הקבצים של התקנה קודמת של %1, אך הקובץ %2 שמסמן אותה חסר. כדי להסיר קודם את ההתקנה הזו, יש לכתוב את שתי השורות „[General]” ו־„Location=/” לתוך %2 ולהפעיל את %1 שוב.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>במערכת הקבצים FAT שבהתקן %1 יש סקטורים בגודל %2 בתים, אך מנהל האתחול דורש סקטורים בגודל %3 בתים, כמו בכונן עצמו.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>יש להעתיק את הקבצים שלך מהכונן למקום אחר ולפרמט אותו מחדש בהגדרות הרגילות.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>במערכת הקבצים FAT32 שבהתקן %1 יש פחות אשכולות ממה שמנהל האתחול דורש.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>יש להעתיק את הקבצים שלך מהכונן למקום אחר ולפרמט אותו מחדש בתור FAT16, או בתור FAT32 עם אשכולות קטנים יותר.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>מערכת הקבצים שבהתקן %1 משתמשת ב־bigalloc, שמנהל האתחול אינו יכול לקרוא.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>יש להעתיק את הקבצים שלך מהכונן למקום אחר ולפרמט אותו מחדש ללא bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>התקנה אחרת כותבת כעת אל %1. יש להמתין עד שתסתיים, ואז להתחיל את ההתקנה הזו מחדש.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>תוכנית אחרת ממשיכה לכתוב אל %1. יש לתת לה לסיים, ואז להתחיל את ההתקנה מחדש.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>זה אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>רשומת ברירת המחדל של דמות הכונן מפעילה מודול של מנהל האתחול של הדמות עצמה, שבוחר רשומה אחרת לפי מה שהוא מוצא במחשב, ואי אפשר לדעת מראש איזו רשומה הוא יבחר. יש לבחור דמות כונן אחרת.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>הקובץ %1 מאוחסן בדמות הכונן בדחיסה שאי אפשר לפרוס כאן. יש לבחור דמות כונן אחרת.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>הקובץ %1 מאוחסן בדמות הכונן בדחיסה, והנתונים שלו פגומים.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>תהליך שהתוכנית הזו הפעילה כדי לשמור על %1 נעצר בזמן הכתיבה לכונן. יש להתחיל את ההתקנה מחדש.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>הקבצים של ההתקנה הזו צריכים %1 ב־%2, שיש בו %3 פנויים.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>ההתקנה נעצרה לפני שהסתיימה.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>תפריט האתחול %1 של דמות הכונן גדול מ־1 MiB, ולכן הוא לא נקרא ואי אפשר לדעת מה דמות הכונן מפעילה. יש לבחור דמות כונן אחרת.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>הקובץ %1 כבר קיים. התקנה על כונן קשיח אינה מחליפה אף קובץ בתיקייה ‎/boot: יש להעביר אותו למקום אחר או להתקין בלי אחסון קבוע.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>מערכת הקבצים FAT שבהתקן %1 מצהירה על יותר מקום ממה שיש במחיצה שלה.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>במערכת הקבצים FAT16 שבהתקן %1 יש יותר אשכולות ממה שמנהל האתחול קורא כ־FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>הקובץ %1 גדול מדי עבור מערכת הקבצים שב־%2, שמכילה קבצים בגודל של עד %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>הקבצים של ההתקנה הזו צריכים %1 קבצים ותיקיות חדשים ב־%2, שיש בו מקום ל־%3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>הקבצים של ההתקנה הזו צריכים %1 רשומות בתיקיית השורש של %2, שיש בה %3 פנויות.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>הקובץ %1 כבר קיים, אף שאין התקנה של %2 שיכלה לכתוב אותו. יש להעביר אותו למקום אחר ולהתחיל את ההתקנה מחדש.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>בחירה מתוך רשימת ההפצות הנתמכות</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;הפצה</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>בחירת גרסת ההפצה</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>ציון קובץ דמות כונן לטעינה</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;דמות כונן</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>ציון ידני של ליבה ושל initrd לטעינה</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;מותאם אישית</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>בחירת סוג דמות הכונן</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>ציון קובץ ליבה לטעינה</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;ליבה:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>ציון פרמטרים ואפשרויות שיועברו לליבה</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;אפשרויות:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>ציון קובץ דמות של תקליטון, של כונן קשיח או של תקליטור (ISO) לטעינה</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>בחירת קובץ ליבה</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>ציון קובץ initrd לטעינה</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;קובץ initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>בחירת קובץ דמות כונן</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>בחירת קובץ initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>בחירת קובץ syslinux.cfg או isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>המקום שיוקצה לקובצי משתמש שנשמרים גם לאחר הפעלה מחדש. פועל רק בכונני LiveUSB של Ubuntu ונגזרותיה. אם הערך חורג מקיבולת הכונן, ייעשה שימוש בכל המקום הפנוי.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>מקום לשמירת קבצים בין הפעלות (Ubuntu בלבד):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>מ״ב</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>בחירת סוג יעד ההתקנה</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;סוג:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>בחירת כונן היעד להתקנה</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;כונן:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. הורדת קבצים</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. חילוץ קבצים והעתקתם</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. התקנת מנהל האתחול</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ההתקנה הושלמה</translation>
    </message>
    <message>
        <source>Brinvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>uninstaller</name>
    <message>
        <source>Must run as root</source>
        <translation>יש להריץ בתור root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>יש להריץ את %2 בתור root. נא לסגור את התוכנית ולהריץ אותה שוב באמצעות:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;או:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>הסרת ההתקנה של %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>התוכנית %1 מותקנת כעת. להסיר את הגרסה הקיימת?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>ההסרה הושלמה</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>התוכנית %1 הוסרה.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>לא ניתן היה להסיר את %1 לחלוטין. יש להפעיל את התוכנית שוב לניסיון נוסף.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>כדי להשתמש ב־%1 בלי להסיר את ההתקנה, יש למחוק את הקובץ %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>הקבצים שהותקנו לא נמצאו בתיקייה /boot. אם /boot היא מחיצה נפרדת, יש לעגן אותה ולהפעיל את %1 שוב.</translation>
    </message>
</context>
</TS>
