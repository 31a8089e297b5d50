<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>فتح ملف صورة قرص</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>قرص مرن</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>فتح ملف النواة</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>فتح ملف initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>فتح ملف إعدادات محمّل الإقلاع</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>أدخل ذاكرة USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>لم يُعثر على أي ذاكرة USB. إن كنت قد أدخلت واحدة بالفعل، فجرّب إعادة تهيئتها بنظام FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>القرص %1 غير مضموم</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>يجب أولًا ضمّ قرص USB ‏%1 إلى نقطة ضمّ. تفعل معظم التوزيعات ذلك تلقائيًا بعد نزع القرص وإعادة إدخاله.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>اختر توزيعة</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>يجب اختيار توزيعة لتحميلها.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>اختر ملف صورة قرص</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>يجب اختيار ملف صورة قرص لتحميله.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>اختر ملف نواة أو ملف initrd أو كليهما</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>يجب اختيار ملف نواة أو ملف initrd أو كليهما للتحميل.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>لم يُعثر على ملف صورة القرص</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>ملف صورة القرص المحدد %1 غير موجود.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>لم يُعثر على ملف النواة</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>ملف النواة المحدد %1 غير موجود.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>لم يُعثر على ملف initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>ملف initrd المحدد %1 غير موجود.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;نُزّل:&lt;/b&gt; %1 من %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;نُسخ:&lt;/b&gt; %1 من %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(قيد التنفيذ)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(تمّ)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>الملف %1 موجود، أتريد استبداله؟</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>الملف %1 موجود بالفعل. اضغط «نعم للكلّ» لاستبداله دون سؤالك مجددًا، أو «نعم» لاستبدال الملفات واحدًا واحدًا، أو «لا» للإبقاء على نسختك الحالية. إن لم تكن متأكدًا فاضغط «نعم للكلّ».</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>نفدت المساحة في %1، أتريد إيقاف التثبيت؟</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>نفدت المساحة في المجلد %1. اضغط «نعم» لإيقاف التثبيت، أو «لا» لتجاهل هذا الخطأ ومحاولة متابعة التثبيت، أو «لا للكلّ» لتجاهل كل أخطاء نفاد المساحة.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>أيٍّ من الوضعين</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>وضع LiveUSB ذي التخزين الدائم</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>لم يُعثر على %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>لم يُعثر على %1، وهو مطلوب للتثبيت في %2.
ثبّت الحزمة &quot;%3&quot; أو ما يقابلها في توزيعتك.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== اختر الإصدار ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>مرحبًا بك في &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;، صانع الأقراص الحية. طريقة الاستخدام:&lt;ol&gt;&lt;li&gt;اختر من القائمة أعلاه توزيعة وإصدارًا للتنزيل، أو حدّد أدناه الملفات المراد تحميلها يدويًا.&lt;/li&gt;&lt;li&gt;اختر نوع التثبيت، ثم اضغط «موافق» لبدء التثبيت.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== اختر التوزيعة ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>قرص USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>قرص صلب</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;يجري استخراج ملف ISO المضغوط:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>يجري استخراج إعدادات محمّل الإقلاع</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>يجري البحث عن ملف النواة في %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>يجري البحث عن ملف initrd في %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>يجري نسخ ملف النواة من %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>يجري نسخ ملف initrd من %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>تحتوي صورة القرص %1 على اسم ملف غير آمن: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>تعذّرت قراءة صورة القرص %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>يجري استخراج الملفات، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;الأرشيف:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;المصدر:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;الوجهة:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;الملفات المستخرجة:&lt;/b&gt; 0 من %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;المصدر:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;الوجهة:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;الملفات المستخرجة:&lt;/b&gt; %1 من %2</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>يجري إعداد التخزين الدائم</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>تعذّرت تهيئة ملف التخزين الدائم %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>تجري مزامنة أنظمة الملفات</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>بعد إعادة التشغيل، اختر Brinvale من القائمة للإقلاع.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>بعد إعادة التشغيل، اختر الإقلاع من USB في قائمة إقلاع BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>لا يقلع هذا الحاسوب بواسطة GRUB: المسار %1 غير موجود.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>يجري ضبط grub2 على %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>يجري ضبط grub على %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>تعذّر تعيين القسم %1 قسمًا نشطًا.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>جدول أقسام %1 من نوع GPT، لكن المطلوب جدول أقسام من نوع MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>تعذّرت كتابة شفرة الإقلاع على %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>يجري تثبيت extlinux على %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>تعذّر تثبيت محمّل الإقلاع على %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>يجري تثبيت syslinux على %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>يجري تنزيل الملفات، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;المصدر:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;الوجهة:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;نُزّل:&lt;/b&gt; 0 بايت</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>الملف أصغر من اللازم: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>يجري البحث في &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>تطابق %1 من %2 في &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>ليس في قائمة الإقلاع أي مُدخلة توجد نواتها على %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>تعذّرت كتابة هذه الملفات في %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>فشل تنزيل %1 %2 من %3. جرّب تنزيل ملف ISO من الموقع مباشرة، ثم حدّده عبر الخيار «صورة قرص».</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>تعذّر نسخ %1 إلى %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>يجري نسخ الملف، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;نُسخ:&lt;/b&gt; 0 بايت</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>تعذّرت كتابة %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>تعذّرت إزالة %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>أُوقف التثبيت لنفاد المساحة في %1.</translation>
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
        <translation>قد تكون الصورة ناقصة أو تالفة أو مشفّرة. نزّلها مجددًا، أو اختر صورة أخرى.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>يقع %1 على القرص الذي يعمل منه هذا النظام. اختر قرصًا آخر.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>اختر قرصًا آخر، أو انسخ ملفاتك من هذا القرص إلى مكان آخر ثم أعد تهيئته بجدول أقسام من نوع MBR وقسم من نوع FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>يحتوي %1 على نظام ملفات من نوع %2، لكن المطلوب FAT32 أو ext2 أو ext3 أو ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>لا يوجد ملف مطابق على أي خادم مرآة.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>لا يوجد خادم معروف لهذه المُدخلة.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>أرسل الخادم صفحة ويب بدلًا من الملف.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>فُصل القرص %1 أثناء التثبيت. ضُمّه مجددًا، ثم ابدأ التثبيت من جديد.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 أنبوب أو جهاز، ولا يمكن قراءته كملف. اختر ملفًا.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>خيار التشغيل %1 يحتاج إلى قيمة.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>لا يقبل خيار التشغيل %1 القيمة «%2».</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>حدّد واحدة من هذه القيم: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>قيمة غير معروفة لخيار التشغيل</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>يعرض خيار التشغيل action=listdistros القيم المتاحة.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>ضعه بعد خيار التشغيل distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>حدّد مسار ملف إعدادات الإقلاع.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>تعذّرت قراءة الملف %1 المحدد في خيار التشغيل %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>حدّد قسمًا، مثل /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>أدخل عددًا صحيحًا بوحدة MB من 0 إلى %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>المُدخلة الافتراضية في الصورة تُقلع نواة متعددة الإقلاع (multiboot)، مثل Xen، عبر وحدة من محمّل الإقلاع الخاص بها، ولا يمكن الإقلاع بهذه الطريقة من القرص. اختر صورة أخرى.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>قائمة GRUB ‏%1 رابط إلى %2، وهذا غير موجود. ضُمّ نظام الملفات الذي يحتويه، ثم ابدأ التثبيت من جديد.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>لا توجد قائمة GRUB تُضاف إليها المُدخلات: لا يوجد %1 ولا %2.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>يقع %1 على %2، وهو ليس قسمًا عاديًا من قرص. وحدات تخزين LVM وRAID والوحدات المشفّرة غير مدعومة.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>يحتوي ‎/boot على ملفات تثبيت سابق لـ%1، لكن الملف %2 الذي يدل عليه مفقود. لإزالة ذلك التثبيت أولًا، اكتب السطرين «[General]» و«Location=/» في %2، ثم شغّل %1 مجددًا.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>قطاعات نظام ملفات FAT على %1 بحجم %2 بايت، لكن محمّل الإقلاع يحتاج إلى قطاعات بحجم %3 بايت، وهو حجم قطاعات القرص.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>انسخ ملفاتك من القرص إلى مكان آخر، ثم أعد تهيئته بالإعدادات المعتادة.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>عدد العناقيد في نظام ملفات FAT32 على %1 أقل مما يحتاج إليه محمّل الإقلاع.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>انسخ ملفاتك من القرص إلى مكان آخر، ثم أعد تهيئته بنظام FAT16، أو بنظام FAT32 بعناقيد أصغر.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>يستخدم نظام الملفات على %1 ميزة bigalloc، ولا يستطيع محمّل الإقلاع قراءة نظام ملفات كهذا.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>انسخ ملفاتك من القرص إلى مكان آخر، ثم أعد تهيئته دون bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>ثمة تثبيت آخر يكتب على %1. انتظر حتى ينتهي، ثم ابدأ هذا التثبيت من جديد.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>ثمة برنامج آخر لا يزال يكتب على %1. دعه ينتهي، ثم ابدأ التثبيت من جديد.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>المُدخلة الافتراضية في الصورة تشغّل وحدة من محمّل الإقلاع الخاص بها تختار مُدخلة أخرى بحسب ما تجده على الحاسوب، ولا يمكن أن يُعرف مسبقًا أيّ مُدخلة ستختار. اختر صورة أخرى.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>الملف %1 مخزَّن في الصورة مضغوطًا بطريقة لا يمكن فكّها هنا. اختر صورة أخرى.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>الملف %1 مخزَّن في الصورة مضغوطًا، وبياناته تالفة.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>أُوقفت عملية بدأها هذا البرنامج لحماية %1 أثناء الكتابة على القرص. ابدأ التثبيت من جديد.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>تحتاج ملفات هذا التثبيت إلى %1 في %2، والمساحة الحرة فيه %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>أُوقف التثبيت قبل أن يكتمل.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>قائمة إقلاع الصورة %1 أكبر من 1 MiB، لذا لم تُقرأ، ولا يمكن أن يُعرف ما الذي تشغّله الصورة. اختر صورة أخرى.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>الملف %1 موجود مسبقًا. لا يستبدل التثبيت على القرص الصلب أي ملف في ‎/boot، لذا انقله إلى مكان آخر، أو ثبّت دون تخزين دائم.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>يذكر نظام ملفات FAT على %1 أنّ حجمه أكبر من المساحة التي في قسمه.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>عدد العناقيد في نظام ملفات FAT16 على %1 أكبر مما يقرؤه محمّل الإقلاع على أنه FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>الملف %1 أكبر من أن يحمله نظام الملفات على %2، فهو لا يحمل إلا ملفات حجمها %3 على الأكثر.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>تحتاج ملفات هذا التثبيت إلى %1 من الملفات والمجلدات الجديدة في %2، ولا يتّسع إلا لـ%3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>تحتاج ملفات هذا التثبيت إلى %1 من المُدخلات في المجلد الجذر لـ%2، والمُدخلات الحرة فيه %3.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>الملف %1 موجود مسبقًا، مع أنه لا يوجد أي تثبيت لـ%2 يمكن أن يكون قد كتبه. انقله إلى مكان آخر، ثم ابدأ التثبيت من جديد.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>اختر من قائمة التوزيعات المدعومة</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;توزيعة</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>اختر إصدار التوزيعة</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>حدّد ملف صورة قرص لتحميله</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>&amp;صورة قرص</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>حدّد يدويًا نواة وملف initrd لتحميلهما</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;مخصص</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>اختر نوع صورة القرص</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>حدّد ملف نواة لتحميله</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>ال&amp;نواة:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>حدّد المعاملات والخيارات التي تُمرَّر إلى النواة</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>ال&amp;خيارات:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>حدّد ملف صورة قرص مرن أو صلب، أو صورة قرص مدمج (ISO)، لتحميله</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>اختر ملف النواة</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>حدّد ملف initrd لتحميله</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>مل&amp;ف initrd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>اختر ملف صورة القرص</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>اختر ملف initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>اختر الملف syslinux.cfg أو isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>المساحة المحجوزة لملفات المستخدم التي تبقى بعد إعادة التشغيل. تعمل فقط مع أقراص LiveUSB لتوزيعة Ubuntu ومشتقاتها. إن تجاوزت القيمة سعة القرص، فستُستخدم أقصى مساحة متاحة.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>مساحة حفظ الملفات بعد إعادة التشغيل (Ubuntu فقط):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.بايت</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>اختر نوع وجهة التثبيت</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>الن&amp;وع:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>اختر القرص المراد التثبيت عليه</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ال&amp;قرص:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. تنزيل الملفات</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. استخراج الملفات ونسخها</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. تثبيت محمّل الإقلاع</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. اكتمل التثبيت</translation>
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
        <translation>يجب التشغيل بصلاحيات root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>يجب تشغيل %2 بصلاحيات root. أغلقه ثم أعد تشغيله بأحد الأمرين:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;أو:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>أداة إزالة %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>البرنامج %1 مثبّت حاليًا. أتريد إزالة الإصدار الموجود؟</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>اكتملت الإزالة</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>أُزيل %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>تعذّرت إزالة %1 بالكامل. شغّله مجددًا لإعادة المحاولة.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>لاستخدام %1 دون إزالة التثبيت، احذف الملف %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>لم يُعثر على الملفات المثبّتة في /boot. إن كان /boot قسمًا مستقلًا، فضُمّه ثم شغّل %1 مجددًا.</translation>
    </message>
</context>
</TS>
