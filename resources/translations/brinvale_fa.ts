<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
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
        <translation>باز کردن پروندهٔ تصویر دیسک</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>همهٔ پرونده‌ها</translation>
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
        <translation>باز کردن پروندهٔ هسته</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>همهٔ پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>باز کردن پروندهٔ initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>باز کردن پروندهٔ پیکربندی بارکنندهٔ راه‌اندازی</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>یک حافظهٔ فلش USB وصل کنید</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>هیچ حافظهٔ فلش USB پیدا نشد. اگر حافظه را وصل کرده‌اید، آن را دوباره با FAT32 قالب‌بندی کنید.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>درایو %1 سوار نشده است</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>ابتدا باید درایو USB ‏%1 را روی یک نقطهٔ اتصال سوار کنید. بیشتر توزیع‌ها پس از جدا کردن و وصل کردن دوبارهٔ درایو، این کار را خودکار انجام می‌دهند.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>یک توزیع انتخاب کنید</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>باید توزیعی را برای بار کردن انتخاب کنید.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>یک پروندهٔ تصویر دیسک انتخاب کنید</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>باید یک پروندهٔ تصویر دیسک برای بار کردن انتخاب کنید.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>پروندهٔ هسته، initrd یا هر دو را انتخاب کنید</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>باید پروندهٔ هسته، پروندهٔ initrd یا هر دو را برای بار کردن انتخاب کنید.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>پروندهٔ تصویر دیسک پیدا نشد</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>پروندهٔ تصویر دیسک مشخص‌شده (%1) وجود ندارد.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>پروندهٔ هسته پیدا نشد</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>پروندهٔ هستهٔ مشخص‌شده (%1) وجود ندارد.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>پروندهٔ initrd پیدا نشد</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>پروندهٔ initrd مشخص‌شده (%1) وجود ندارد.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;بارگیری‌شده:&lt;/b&gt; %1 از %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;کپی‌شده:&lt;/b&gt; %1 از %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(در حال انجام)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(انجام شد)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>پروندهٔ %1 وجود دارد، بازنویسی شود؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>پروندهٔ %1 از قبل وجود دارد. برای بازنویسی بدون پرسش دوباره «بله برای همه»، برای بازنویسی تک‌به‌تک پرونده‌ها «بله» و برای نگه داشتن نسخهٔ موجود «نه» را بزنید. اگر مطمئن نیستید، «بله برای همه» را بزنید.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>فضای %1 پر شده است، نصب متوقف شود؟</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>فضای شاخهٔ %1 پر شده است. برای توقف نصب «بله»، برای نادیده گرفتن این خطا و تلاش برای ادامهٔ نصب «نه» و برای نادیده گرفتن همهٔ خطاهای کمبود فضا «نه برای همه» را بزنید.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>هر دو حالت</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>حالت LiveUSB با فضای ماندگار</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>برنامهٔ %1 پیدا نشد</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>برنامهٔ %1 پیدا نشد. این برنامه برای نصب در %2 لازم است.
بستهٔ «%3» یا معادل آن در توزیع خود را نصب کنید.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== انتخاب نسخه ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>به &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;، سازندهٔ درایو زنده، خوش آمدید. روش استفاده:&lt;ol&gt;&lt;li&gt;از فهرست بالا توزیع و نسخه‌ای را برای بارگیری انتخاب کنید، یا در پایین پرونده‌هایی را که باید بار شوند دستی مشخص کنید.&lt;/li&gt;&lt;li&gt;نوع نصب را انتخاب کنید و برای آغاز نصب «تأیید» را بزنید.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== انتخاب توزیع ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>درایو USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>دیسک سخت</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;در حال استخراج ISO فشرده:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>در حال استخراج پیکربندی بارکنندهٔ راه‌اندازی</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>در حال یافتن پروندهٔ هسته در %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>در حال یافتن پروندهٔ initrd در %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>در حال کپی پروندهٔ هسته از %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>در حال کپی پروندهٔ initrd از %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>تصویر دیسک %1 حاوی پرونده‌ای با نام ناامن است: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>خواندن تصویر دیسک %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>در حال استخراج پرونده‌ها، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;بایگانی:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;مبدأ:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;مقصد:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;استخراج‌شده:&lt;/b&gt; 0 از %1 پرونده</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;مبدأ:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;مقصد:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;استخراج‌شده:&lt;/b&gt; %1 از %2 پرونده</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>در حال برپایی فضای ماندگار</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>قالب‌بندی پروندهٔ فضای ماندگار %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>در حال همگام‌سازی سامانه‌های پرونده</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>پس از راه‌اندازی دوباره، گزینهٔ Brinvale را از منوی راه‌اندازی انتخاب کنید.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>پس از راه‌اندازی دوباره، در منوی راه‌اندازی BIOS گزینهٔ راه‌اندازی از USB را انتخاب کنید.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>این رایانه با GRUB راه‌اندازی نمی‌شود: %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>در حال پیکربندی grub2 روی %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>در حال پیکربندی grub روی %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>علامت‌گذاری پارتیشن %1 به‌عنوان فعال ممکن نشد.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>جدول پارتیشن %1 از نوع GPT است، اما جدول پارتیشن MBR لازم است.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>نوشتن کد راه‌اندازی روی %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>در حال نصب extlinux روی %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>نصب بارکنندهٔ راه‌اندازی روی %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>در حال نصب syslinux روی %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>در حال بارگیری پرونده‌ها، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;مبدأ:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;مقصد:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;بارگیری‌شده:&lt;/b&gt; 0 بایت</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>پرونده بیش از حد کوچک است: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>در حال جست‌وجو در &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>تطابق %1 از %2 مورد در &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>هستهٔ هیچ‌یک از گزینه‌های منوی راه‌اندازی روی %1 نیست.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>نوشتن این پرونده‌ها در %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>بارگیری %1 %2 از %3 ناموفق بود. لطفاً پروندهٔ ISO را مستقیماً از وبگاه بارگیری کنید و آن را با گزینهٔ «تصویر دیسک» به برنامه بدهید.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>کپی %1 به %2 ممکن نشد.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>در حال کپی پرونده، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;کپی‌شده:&lt;/b&gt; 0 بایت</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>خواندن %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>نوشتن %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>حذف %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>نصب متوقف شد، زیرا فضای %1 پر شده است.</translation>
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
        <translation>ممکن است تصویر ناقص، آسیب‌دیده یا رمزنگاری‌شده باشد. آن را دوباره بارگیری کنید یا تصویر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>دستگاه %1 روی دیسکی قرار دارد که این سامانه از آن اجرا می‌شود. درایو دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>درایو دیگری انتخاب کنید، یا پرونده‌هایتان را از این درایو به جای دیگری کپی کنید و آن را با جدول پارتیشن MBR و یک پارتیشن FAT32 از نو آماده کنید.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>سامانهٔ پروندهٔ %1 از نوع %2 است، اما FAT32 یا ext2 یا ext3 یا ext4 لازم است.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>هیچ‌یک از آینه‌ها پروندهٔ منطبقی ندارد.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>هیچ کارسازی برای این گزینه شناخته نشده است.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>کارساز به‌جای پرونده، یک صفحهٔ وب فرستاد.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>درایو %1 در حین نصب پیاده شد. آن را دوباره سوار کنید و نصب را از نو آغاز کنید.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>این یک پرونده نیست</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 یک لوله (pipe) یا دستگاه است و نمی‌توان آن را مانند پرونده خواند. یک پرونده انتخاب کنید.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>گزینهٔ اجرایی %1 به یک مقدار نیاز دارد.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>گزینهٔ اجرایی %1 مقدار «%2» را نمی‌پذیرد.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>یکی از این مقدارها را وارد کنید: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>مقدار ناشناخته برای گزینهٔ اجرایی</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>گزینهٔ اجرایی action=listdistros مقدارهای موجود را فهرست می‌کند.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>آن را پس از گزینهٔ اجرایی distribution بیاورید.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>مسیر یک پروندهٔ پیکربندی راه‌اندازی را وارد کنید.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>خواندن پروندهٔ %1 از گزینهٔ اجرایی %2 ممکن نشد.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>یک پارتیشن وارد کنید، مانند ‎/dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>یک عدد صحیح بر حسب MB از 0 تا %1 وارد کنید.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>گزینهٔ پیش‌فرض منوی تصویر، یک هستهٔ چندراه‌اندازی (multiboot) مانند Xen را از طریق یکی از ماژول‌های بارکنندهٔ راه‌اندازی خود تصویر راه‌اندازی می‌کند، و این کار از روی درایو ممکن نیست. تصویر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>منوی GRUB ‏%1 پیوندی به %2 است که وجود ندارد. سامانهٔ پرونده‌ای را که آن را در بر دارد سوار کنید و نصب را دوباره آغاز کنید.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>هیچ منوی GRUB وجود ندارد که گزینه‌ها به آن افزوده شوند: نه %1 وجود دارد و نه %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 روی %2 قرار دارد که یک پارتیشن معمولی دیسک نیست. حجم‌های LVM، ‏RAID و رمزنگاری‌شده پشتیبانی نمی‌شوند.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>شاخهٔ ‎/boot پرونده‌های نصب قبلی %1 را در خود دارد، اما پروندهٔ %2 که نشانگر آن است وجود ندارد. برای اینکه ابتدا آن نصب حذف شود، دو سطر «[General]» و «Location=/» را در %2 بنویسید و %1 را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>سامانهٔ پروندهٔ FAT روی %1 قطاع‌های %2 بایتی دارد، اما بارکنندهٔ راه‌اندازی به قطاع‌های %3 بایتی، هم‌اندازهٔ قطاع‌های خود درایو، نیاز دارد.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>پرونده‌هایتان را از درایو به جای دیگری کپی کنید و آن را با تنظیمات معمول از نو قالب‌بندی کنید.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>تعداد خوشه‌های سامانهٔ پروندهٔ FAT32 روی %1 کمتر از آن است که بارکنندهٔ راه‌اندازی نیاز دارد.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>پرونده‌هایتان را از درایو به جای دیگری کپی کنید و آن را به‌صورت FAT16، یا به‌صورت FAT32 با خوشه‌های کوچک‌تر، از نو قالب‌بندی کنید.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>سامانهٔ پروندهٔ روی %1 از bigalloc استفاده می‌کند و بارکنندهٔ راه‌اندازی نمی‌تواند آن را بخواند.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>پرونده‌هایتان را از درایو به جای دیگری کپی کنید و آن را بدون bigalloc از نو قالب‌بندی کنید.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>نصب دیگری در حال نوشتن روی %1 است. صبر کنید تا به پایان برسد، سپس این نصب را دوباره آغاز کنید.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>برنامهٔ دیگری پیوسته روی %1 می‌نویسد. بگذارید کارش را تمام کند، سپس نصب را دوباره آغاز کنید.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>این یک پروندهٔ معمولی نیست.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>گزینهٔ پیش‌فرض منوی تصویر، یکی از ماژول‌های بارکنندهٔ راه‌اندازی خود تصویر را اجرا می‌کند که بر اساس آنچه روی رایانه می‌یابد گزینهٔ دیگری را برمی‌گزیند، و نمی‌توان از پیش دانست کدام گزینه را برمی‌گزیند. تصویر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>پروندهٔ %1 در تصویر به شکلی فشرده ذخیره شده است که اینجا نمی‌توان آن را باز کرد. تصویر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>پروندهٔ %1 در تصویر فشرده ذخیره شده است و داده‌های آن آسیب دیده‌اند.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>فرایندی که این برنامه برای محافظت از %1 آغاز کرده بود، هنگام نوشتن روی درایو متوقف شد. نصب را دوباره آغاز کنید.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>پرونده‌های این نصب به %1 فضا در %2 نیاز دارند، که %3 فضای آزاد دارد.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>نصب پیش از پایان یافتن متوقف شد.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>منوی راه‌اندازی تصویر، %1، بزرگ‌تر از 1 MiB است، پس خوانده نشد و نمی‌توان دانست تصویر چه چیزی را راه‌اندازی می‌کند. تصویر دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>پروندهٔ %1 از قبل وجود دارد. نصب روی دیسک سخت هیچ پرونده‌ای را در ‎/boot جایگزین نمی‌کند؛ آن را به جای دیگری منتقل کنید یا بدون فضای ماندگار نصب کنید.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>سامانهٔ پروندهٔ FAT روی %1 فضایی بیش از فضای پارتیشن خود ادعا می‌کند.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>تعداد خوشه‌های سامانهٔ پروندهٔ FAT16 روی %1 بیش از آن است که بارکنندهٔ راه‌اندازی آن را FAT16 بخواند.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>پروندهٔ %1 برای سامانهٔ پروندهٔ روی %2 بیش از حد بزرگ است؛ این سامانهٔ پرونده فقط پرونده‌هایی تا اندازهٔ %3 را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>پرونده‌های این نصب به %1 پرونده و شاخهٔ جدید در %2 نیاز دارند، که فقط برای %3 جا دارد.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>پرونده‌های این نصب به %1 مدخل در شاخهٔ ریشهٔ %2 نیاز دارند، که %3 مدخل آزاد دارد.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>پروندهٔ %1 از قبل وجود دارد، هرچند هیچ نصبی از %2 وجود ندارد که بتواند آن را نوشته باشد. آن را به جای دیگری منتقل کنید و نصب را دوباره آغاز کنید.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>از فهرست توزیع‌های پشتیبانی‌شده انتخاب کنید</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;توزیع</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>نسخهٔ توزیع را انتخاب کنید</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>یک پروندهٔ تصویر دیسک برای بار کردن مشخص کنید</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ت&amp;صویر دیسک</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>هسته و initrd را برای بار کردن، دستی مشخص کنید</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;سفارشی</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>نوع تصویر دیسک را انتخاب کنید</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>یک پروندهٔ هسته برای بار کردن مشخص کنید</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;هسته:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>پارامترها و گزینه‌هایی را که به هسته داده می‌شوند مشخص کنید</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;گزینه‌ها:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>یک پروندهٔ تصویر فلاپی، دیسک سخت یا سی‌دی (ISO) برای بار کردن مشخص کنید</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>انتخاب پروندهٔ هسته</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>یک پروندهٔ initrd برای بار کردن مشخص کنید</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>&amp;پروندهٔ initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>انتخاب پروندهٔ تصویر دیسک</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>انتخاب پروندهٔ initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>انتخاب پروندهٔ syslinux.cfg یا isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>فضایی که برای پرونده‌های کاربر کنار گذاشته می‌شود تا پس از راه‌اندازی دوباره باقی بمانند. فقط برای LiveUSB توزیع Ubuntu و مشتقات آن کار می‌کند. اگر مقدار از ظرفیت درایو بیشتر باشد، بیشترین فضای موجود به کار می‌رود.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>فضای حفظ پرونده‌ها بین راه‌اندازی‌ها (فقط Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>مگابایت</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>نوع مقصد نصب را انتخاب کنید</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;نوع:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>درایو مقصد نصب را انتخاب کنید</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>&amp;درایو:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. بارگیری پرونده‌ها</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. استخراج و کپی پرونده‌ها</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. نصب بارکنندهٔ راه‌اندازی</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. پایان نصب</translation>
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
        <translation>باید با کاربر root اجرا شود</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>برنامهٔ %2 باید با کاربر root اجرا شود. آن را ببندید و با یکی از این دو فرمان دوباره اجرا کنید:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;یا:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>حذف‌کنندهٔ %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>برنامهٔ %1 هم‌اکنون نصب است. نسخهٔ موجود حذف شود؟</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>حذف کامل شد</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>برنامهٔ %1 حذف شد.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>حذف کامل %1 ممکن نشد. برای تلاش دوباره، آن را از نو اجرا کنید.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>برای استفاده از %1 بدون حذف نسخهٔ نصب‌شده، پروندهٔ %2 را پاک کنید.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>پرونده‌های نصب‌شده در /boot پیدا نشدند. اگر /boot پارتیشنی جداگانه است، آن را سوار کنید و %1 را دوباره اجرا کنید.</translation>
    </message>
</context>
</TS>
