<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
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
        <translation>ڈسک امیج فائل کھولیں</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>تمام فائلیں</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>فلاپی</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>کرنل فائل کھولیں</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>‏initrd فائل کھولیں</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>بوٹ لوڈر کی ترتیبات کی فائل کھولیں</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>‏USB فلیش ڈرائیو لگائیں</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>کوئی USB فلیش ڈرائیو نہیں ملی۔ اگر آپ USB ڈرائیو پہلے ہی لگا چکے ہیں تو اسے FAT32 میں دوبارہ فارمیٹ کر کے دیکھیں۔</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>ڈرائیو %1 ماؤنٹ نہیں ہے</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>پہلے USB ڈرائیو %1 کو کسی ماؤنٹ پوائنٹ پر ماؤنٹ کرنا ضروری ہے۔ USB ڈرائیو نکال کر دوبارہ لگانے پر زیادہ تر ڈسٹری بیوشنز یہ کام خود بخود کر دیتی ہیں۔</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ڈسٹری بیوشن منتخب کریں</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>لوڈ کرنے کے لیے ڈسٹری بیوشن منتخب کرنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ڈسک امیج فائل منتخب کریں</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>لوڈ کرنے کے لیے ڈسک امیج فائل منتخب کرنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>کرنل اور/یا initrd فائل منتخب کریں</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>لوڈ کرنے کے لیے کرنل اور/یا initrd فائل منتخب کرنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ڈسک امیج فائل نہیں ملی</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>بتائی گئی ڈسک امیج فائل %1 موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>کرنل فائل نہیں ملی</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>بتائی گئی کرنل فائل %1 موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>‏initrd فائل نہیں ملی</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>بتائی گئی initrd فائل %1 موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ڈاؤن لوڈ شدہ:&lt;/b&gt; %2 میں سے %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;کاپی شدہ:&lt;/b&gt; %2 میں سے %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(جاری)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(مکمل)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>فائل %1 موجود ہے، اسے بدل دیں؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>فائل %1 پہلے سے موجود ہے۔ اسے بدلنے اور آئندہ نہ پوچھے جانے کے لیے &apos;سب کے لیے ہاں&apos; (Yes to All)، فائلیں ایک ایک کر کے بدلنے کے لیے &apos;ہاں&apos; (Yes)، اور موجودہ ورژن برقرار رکھنے کے لیے &apos;نہیں&apos; (No) دبائیں۔ اگر یقین نہ ہو تو &apos;سب کے لیے ہاں&apos; دبائیں۔</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>‏%1 میں جگہ ختم ہو گئی ہے، تنصیب روک دیں؟</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>ڈائریکٹری %1 میں جگہ ختم ہو گئی ہے۔ تنصیب روکنے کے لیے &apos;ہاں&apos; (Yes)، اس خرابی کو نظر انداز کر کے تنصیب جاری رکھنے کی کوشش کے لیے &apos;نہیں&apos; (No)، اور جگہ کی کمی کی تمام خرابیاں نظر انداز کرنے کے لیے &apos;سب کے لیے نہیں&apos; (No to All) دبائیں۔</translation>
    </message>
    <message>
        <source>either</source>
        <translation>کسی بھی</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>مستقل اسٹوریج والے LiveUSB</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>‏%1 نہیں ملا</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>‏%1 نہیں ملا۔ یہ %2 موڈ میں تنصیب کے لیے ضروری ہے۔
پیکیج &quot;%3&quot; یا اپنی ڈسٹری بیوشن میں اس کا متبادل نصب کریں۔</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== ورژن منتخب کریں ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>لائیو ڈرائیو بنانے والے پروگرام &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; میں خوش آمدید۔ طریقۂ استعمال:&lt;ol&gt;&lt;li&gt;اوپر کی فہرست سے ڈاؤن لوڈ کے لیے ڈسٹری بیوشن اور ورژن منتخب کریں، یا لوڈ کی جانے والی فائلیں نیچے خود متعین کریں۔&lt;/li&gt;&lt;li&gt;تنصیب کی قسم منتخب کریں اور تنصیب شروع کرنے کے لیے &apos;ٹھیک ہے&apos; دبائیں۔&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ڈسٹری بیوشن منتخب کریں ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>‏USB ڈرائیو</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>ہارڈ ڈسک</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;کمپریس شدہ ISO نکالی جا رہی ہے:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>بوٹ لوڈر کی ترتیبات نکالی جا رہی ہیں</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>کرنل فائل %1 میں تلاش کی جا رہی ہے</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>‏%1 میں initrd فائل تلاش کی جا رہی ہے</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>کرنل فائل %1 سے کاپی کی جا رہی ہے</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>‏%1 سے initrd فائل کاپی کی جا رہی ہے</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>ڈسک امیج %1 میں ایک فائل کا نام غیر محفوظ ہے: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>ڈسک امیج %1 پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>فائلیں نکالی جا رہی ہیں، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;آرکائیو:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ماخذ:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;منزل:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;نکالی گئیں:&lt;/b&gt; %1 میں سے 0 فائلیں</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;ماخذ:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;منزل:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;نکالی گئیں:&lt;/b&gt; %2 میں سے %1 فائلیں</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>مستقل اسٹوریج تیار کی جا رہی ہے</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>مستقل اسٹوریج کی فائل %1 فارمیٹ نہیں کی جا سکی۔</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>فائل سسٹم ہم آہنگ کیے جا رہے ہیں</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>ری بوٹ کے بعد، بوٹ کرنے کے لیے مینیو سے Brinvale منتخب کریں۔%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>ری بوٹ کے بعد، BIOS کے بوٹ مینیو میں USB سے بوٹ کا اختیار منتخب کریں۔%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>یہ کمپیوٹر GRUB سے شروع نہیں ہوتا: %1 موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>‏%1 پر grub2 ترتیب دیا جا رہا ہے</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>‏%1 پر grub ترتیب دیا جا رہا ہے</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>پارٹیشن %1 کو بطور فعال نشان زد نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>‏%1 پر GPT پارٹیشن ٹیبل ہے، جبکہ MBR پارٹیشن ٹیبل درکار ہے۔</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>بوٹ کوڈ %1 پر نہیں لکھا جا سکا۔</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>‏%1 پر extlinux نصب کیا جا رہا ہے</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>بوٹ لوڈر %1 پر نصب نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>‏%1 پر syslinux نصب کیا جا رہا ہے</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>فائلیں ڈاؤن لوڈ ہو رہی ہیں، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;ماخذ:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;منزل:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ڈاؤن لوڈ شدہ:&lt;/b&gt; 0 بائٹ</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>فائل بہت چھوٹی ہے: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>‏&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; میں تلاش جاری ہے</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>‏&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; میں %1/%2 مطابقتیں</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>بوٹ مینیو کے کسی بھی اندراج کا کرنل %1 پر نہیں ہے۔</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>یہ فائلیں %1 میں نہیں لکھی جا سکیں: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>‏%3 سے %1 %2 کا ڈاؤن لوڈ ناکام ہو گیا۔ براہ کرم ISO فائل براہ راست ویب سائٹ سے ڈاؤن لوڈ کر کے دیکھیں اور اسے &apos;ڈسک امیج&apos; کے اختیار کے ذریعے فراہم کریں۔</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>‏%1 کو %2 میں کاپی نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>فائل کاپی ہو رہی ہے، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;کاپی شدہ:&lt;/b&gt; 0 بائٹ</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>‏%1 کو پڑھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>‏%1 کو لکھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>‏%1 کو ہٹایا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>تنصیب روک دی گئی کیونکہ %1 میں جگہ ختم ہو گئی ہے۔</translation>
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
        <translation>ہو سکتا ہے امیج نامکمل، خراب یا مرموز ہو۔ اسے دوبارہ ڈاؤن لوڈ کریں، یا کوئی اور امیج منتخب کریں۔</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>ڈیوائس %1 اسی ڈسک پر ہے جس سے یہ سسٹم چل رہا ہے۔ کوئی اور ڈرائیو منتخب کریں۔</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>کوئی اور ڈرائیو منتخب کریں، یا اس ڈرائیو سے اپنی فائلیں کہیں اور کاپی کر لیں اور اسے MBR پارٹیشن ٹیبل اور FAT32 پارٹیشن کے ساتھ نئے سرے سے تیار کریں۔</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>ڈیوائس %1 پر %2 قسم کا فائل سسٹم ہے، جبکہ FAT32 یا ext2 یا ext3 یا ext4 درکار ہے۔</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>کسی بھی مرر سرور پر مطابقت رکھنے والی فائل نہیں ہے۔</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>اس اندراج کے لیے کوئی سرور معلوم نہیں ہے۔</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>سرور نے فائل کی جگہ ایک ویب صفحہ بھیجا۔</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>تنصیب کے دوران ڈرائیو %1 اَن ماؤنٹ ہو گئی۔ اسے دوبارہ ماؤنٹ کریں، اور تنصیب نئے سرے سے شروع کریں۔</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>یہ فائل نہیں ہے</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>‏%1 ایک پائپ یا ڈیوائس ہے، جسے فائل کے طور پر پڑھا نہیں جا سکتا۔ کوئی فائل منتخب کریں۔</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>آغاز کے اختیار %1 کے لیے قدر دینا ضروری ہے۔</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>آغاز کا اختیار %1 قدر &quot;%2&quot; قبول نہیں کرتا۔</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>ان میں سے کوئی ایک قدر دیں: %1۔</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>آغاز کے اختیار کی نامعلوم قدر</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>آغاز کا اختیار action=listdistros دستیاب قدروں کی فہرست دکھاتا ہے۔</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>اسے آغاز کے اختیار distribution کے بعد رکھیں۔</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>بوٹ لوڈر کی ترتیبات کی کسی فائل کا راستہ دیں۔</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>آغاز کے اختیار %2 کی فائل %1 پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>کوئی پارٹیشن دیں، جیسے ‎/dev/sdb1۔</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>0 سے %1 تک MB کا کوئی پورا عدد دیں۔</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>امیج کا طے شدہ اندراج اپنے ہی بوٹ لوڈر کے ایک ماڈیول کے ذریعے Xen جیسا multiboot کرنل شروع کرتا ہے، اور یہ ڈرائیو سے شروع نہیں ہو سکتا۔ کوئی اور امیج منتخب کریں۔</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>‏GRUB مینیو %1 ایک لنک ہے جو %2 کی طرف اشارہ کرتا ہے، جو موجود نہیں ہے۔ جس فائل سسٹم میں یہ ہے اسے ماؤنٹ کریں، اور تنصیب نئے سرے سے شروع کریں۔</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>اندراجات شامل کرنے کے لیے کوئی GRUB مینیو نہیں ہے: نہ %1 موجود ہے نہ %2۔</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>ڈائریکٹری %1 ڈیوائس %2 پر ہے، جو عام ڈسک پارٹیشن نہیں ہے۔ LVM، ‏RAID اور مرموز والیوم معاونت یافتہ نہیں ہیں۔</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>ڈائریکٹری ‎/boot میں %1 کی پچھلی تنصیب کی فائلیں موجود ہیں، لیکن اس کی نشاندہی کرنے والی فائل %2 موجود نہیں۔ پہلے اس تنصیب کو ہٹانے کے لیے، فائل %2 میں دو سطریں &quot;[General]&quot; اور &quot;Location=/&quot; لکھیں، اور %1 کو پھر سے چلائیں۔</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>ڈیوائس %1 پر FAT فائل سسٹم کے سیکٹر %2 بائٹ کے ہیں، جبکہ بوٹ لوڈر کو ڈرائیو کی طرح %3 بائٹ کے سیکٹر درکار ہیں۔</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>اپنی فائلیں اس ڈرائیو سے کہیں اور کاپی کر لیں اور اسے معمول کی ترتیبات کے ساتھ نئے سرے سے فارمیٹ کریں۔</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>ڈیوائس %1 پر FAT32 فائل سسٹم میں کلسٹر اس تعداد سے کم ہیں جو بوٹ لوڈر کو درکار ہے۔</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>اپنی فائلیں اس ڈرائیو سے کہیں اور کاپی کر لیں اور اسے FAT16 میں، یا چھوٹے کلسٹروں والے FAT32 میں نئے سرے سے فارمیٹ کریں۔</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>ڈیوائس %1 پر موجود فائل سسٹم bigalloc استعمال کرتا ہے، جسے بوٹ لوڈر پڑھ نہیں سکتا۔</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>اپنی فائلیں اس ڈرائیو سے کہیں اور کاپی کر لیں اور اسے bigalloc کے بغیر نئے سرے سے فارمیٹ کریں۔</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>ایک اور تنصیب %1 پر لکھ رہی ہے۔ اس کے ختم ہونے تک انتظار کریں، پھر یہ تنصیب دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>کوئی اور پروگرام مسلسل %1 میں لکھ رہا ہے۔ اسے اپنا کام ختم کرنے دیں، پھر تنصیب دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>یہ عام فائل نہیں ہے۔</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>امیج کا طے شدہ اندراج اپنے ہی بوٹ لوڈر کا ایک ماڈیول چلاتا ہے جو کمپیوٹر پر ملنے والی چیزوں کے مطابق کوئی اور اندراج چنتا ہے، اور یہ پہلے سے نہیں بتایا جا سکتا کہ وہ کون سا اندراج چنے گا۔ کوئی اور امیج منتخب کریں۔</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>فائل %1 امیج میں ایسے طریقے سے کمپریس کر کے رکھی گئی ہے جسے یہاں نکالا نہیں جا سکتا۔ کوئی اور امیج منتخب کریں۔</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>فائل %1 امیج میں کمپریس کر کے رکھی گئی ہے، اور اس کا ڈیٹا خراب ہے۔</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>اس پروگرام نے %1 کو محفوظ رکھنے کے لیے جو پروسیس شروع کیا تھا، وہ ڈرائیو پر لکھتے وقت روک دیا گیا۔ تنصیب دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>اس تنصیب کی فائلوں کو ڈائریکٹری %2 میں %1 جگہ درکار ہے، جبکہ اس میں %3 خالی ہے۔</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>تنصیب مکمل ہونے سے پہلے روک دی گئی۔</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>امیج کے بوٹ مینیو %1 کا سائز 1 MiB سے زیادہ ہے، اس لیے اسے پڑھا نہیں گیا، اور یہ نہیں بتایا جا سکتا کہ امیج کیا شروع کرتا ہے۔ کوئی اور امیج منتخب کریں۔</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 پہلے سے موجود ہے۔ ہارڈ ڈسک پر تنصیب /boot میں کسی فائل کی جگہ نہیں لیتی: اسے کہیں اور منتقل کریں، یا مستقل اسٹوریج کے بغیر تنصیب کریں۔</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>ڈیوائس %1 پر FAT فائل سسٹم اپنی پارٹیشن سے زیادہ جگہ کا دعویٰ کرتا ہے۔</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>ڈیوائس %1 پر FAT16 فائل سسٹم میں اس سے زیادہ کلسٹر ہیں جتنے بوٹ لوڈر FAT16 کے طور پر پڑھتا ہے۔</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>فائل %1، %2 پر موجود فائل سسٹم کے لیے بہت بڑی ہے، جس میں زیادہ سے زیادہ %3 کی فائلیں رکھی جا سکتی ہیں۔</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>اس تنصیب کی فائلوں کو ڈائریکٹری %2 میں %1 نئی فائلیں اور ڈائریکٹریاں درکار ہیں، جبکہ اس میں صرف %3 کی گنجائش ہے۔</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>اس تنصیب کی فائلوں کو %2 کی سب سے اوپر والی ڈائریکٹری میں %1 اندراجات درکار ہیں، جبکہ اس میں %3 خالی ہیں۔</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>فائل %1 پہلے سے موجود ہے، حالانکہ وہاں %2 کی کوئی تنصیب نہیں جس نے اسے لکھا ہو۔ اسے کہیں اور منتقل کریں، اور تنصیب دوبارہ شروع کریں۔</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>معاونت یافتہ ڈسٹری بیوشنز کی فہرست سے منتخب کریں</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>ڈسٹری &amp;بیوشن</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>ڈسٹری بیوشن کا ورژن منتخب کریں</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>لوڈ کرنے کے لیے ڈسک امیج فائل متعین کریں</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ڈسک ا&amp;میج</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>لوڈ کرنے کے لیے کرنل اور initrd خود متعین کریں</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>ح&amp;سب منشا</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ڈسک امیج کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>لوڈ کرنے کے لیے کرنل فائل متعین کریں</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;کرنل:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>کرنل کو دیے جانے والے پیرامیٹر اور اختیارات متعین کریں</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;اختیارات:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>لوڈ کرنے کے لیے فلاپی/ہارڈ ڈسک امیج یا سی ڈی امیج (ISO) فائل متعین کریں</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>کرنل فائل منتخب کریں</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>لوڈ کرنے کے لیے initrd فائل متعین کریں</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>‏initrd &amp;فائل:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ڈسک امیج فائل منتخب کریں</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>‏initrd فائل منتخب کریں</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>فائل syslinux.cfg یا isolinux.cfg منتخب کریں</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>صارف کی ان فائلوں کے لیے مختص جگہ جو ری بوٹ کے بعد بھی محفوظ رہتی ہیں۔ یہ صرف Ubuntu اور اس پر مبنی ڈسٹری بیوشنز کی LiveUSB کے لیے کام کرتی ہے۔ اگر مقدار ڈرائیو کی گنجائش سے بڑھ جائے تو زیادہ سے زیادہ دستیاب جگہ استعمال کی جائے گی۔</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>ری بوٹ کے بعد فائلیں محفوظ رکھنے کی جگہ (صرف Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>تنصیب کے ہدف کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;قسم:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>وہ ڈرائیو منتخب کریں جس پر تنصیب کرنی ہے</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ڈ&amp;رائیو:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. فائلیں ڈاؤن لوڈ کرنا</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. فائلیں نکالنا اور کاپی کرنا</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. بوٹ لوڈر نصب کرنا</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. تنصیب مکمل</translation>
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
        <translation>بطور root چلانا ضروری ہے</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>پروگرام %2 کو بطور root چلانا ضروری ہے۔ اسے بند کریں اور ان میں سے کسی ایک کمانڈ سے دوبارہ چلائیں:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;یا:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>‏%1 اَن انسٹالر</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>اس وقت %1 نصب ہے۔ موجودہ ورژن ہٹا دیں؟</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>ہٹانے کا عمل مکمل</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>‏%1 کو ہٹا دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>‏%1 کو مکمل طور پر نہیں ہٹایا جا سکا۔ دوبارہ کوشش کے لیے اسے پھر سے چلائیں۔</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>تنصیب کو ہٹائے بغیر %1 استعمال کرنے کے لیے فائل %2 حذف کریں۔</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>نصب شدہ فائلیں /boot میں نہیں ملیں۔ اگر /boot الگ پارٹیشن ہے تو اسے ماؤنٹ کریں اور %1 کو پھر سے چلائیں۔</translation>
    </message>
</context>
</TS>
