<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am">
<context>
    <name>QObject</name>
    <message>
        <source>LeftToRight</source>
        <extracomment>Not shown. Translate as &quot;RightToLeft&quot; for a language that is written that way.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brinvale</name>
    <message>
        <source>Open Disk Image File</source>
        <translation>የዲስክ ምስል ፋይል ክፈት</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>ሁሉም ፋይሎች</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>ፍሎፒ</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>የከርነል ፋይል ክፈት</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ሁሉም ፋይሎች (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>የinitrd ፋይል ክፈት</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>የቡት ጫኚ ውቅር ፋይል ክፈት</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>የUSB ፍላሽ ድራይቭ ያስገቡ</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>ምንም የUSB ፍላሽ ድራይቭ አልተገኘም። የUSB ድራይቭ አስቀድመው አስገብተው ከሆነ በFAT32 እንደገና ፎርማት ለማድረግ ይሞክሩ።</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 አልተያያዘም</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>በመጀመሪያ የUSB ድራይቭ %1ን ከማያያዣ ነጥብ ጋር ማያያዝ (mount) አለብዎት። የUSB ድራይቩን ነቅለው መልሰው ሲያስገቡ አብዛኞቹ ስርጭቶች ይህን በራሳቸው ያደርጋሉ።</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ስርጭት ይምረጡ</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>የሚጫን ስርጭት መምረጥ አለብዎት።</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>የዲስክ ምስል ፋይል ይምረጡ</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>የሚጫን የዲስክ ምስል ፋይል መምረጥ አለብዎት።</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>የከርነል እና/ወይም የinitrd ፋይል ይምረጡ</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>የሚጫን የከርነል እና/ወይም የinitrd ፋይል መምረጥ አለብዎት።</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>የዲስክ ምስል ፋይሉ አልተገኘም</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>የተጠቀሰው የዲስክ ምስል ፋይል %1 የለም።</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>የከርነል ፋይሉ አልተገኘም</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>የተጠቀሰው የከርነል ፋይል %1 የለም።</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>የinitrd ፋይሉ አልተገኘም</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>የተጠቀሰው የinitrd ፋይል %1 የለም።</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;የወረደ፦&lt;/b&gt; ከ%2 ውስጥ %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;የተቀዳ፦&lt;/b&gt; ከ%2 ውስጥ %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(በሂደት ላይ)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(ተጠናቋል)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 አስቀድሞ አለ፤ ይተካ?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>ፋይሉ %1 አስቀድሞ አለ። ለመተካትና ዳግመኛ ላለመጠየቅ «ለሁሉም አዎ» (Yes to All)፣ ፋይሎችን አንድ በአንድ ለመተካት «አዎ» (Yes)፣ ያለዎትን ስሪት ለማቆየት ደግሞ «አይ» (No) የሚለውን ይጫኑ። እርግጠኛ ካልሆኑ «ለሁሉም አዎ» የሚለውን ይጫኑ።</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 ላይ ቦታ አልቋል፤ ጭነቱ ይቋረጥ?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>በማውጫ %1 ውስጥ ቦታ አልቋል። ጭነቱን ለማቋረጥ «አዎ» (Yes)፣ ይህን ስህተት ችላ ብሎ ጭነቱን ለመቀጠል ለመሞከር «አይ» (No)፣ ሁሉንም የቦታ እጥረት ስህተቶች ችላ ለማለት ደግሞ «ለሁሉም አይ» (No to All) የሚለውን ይጫኑ።</translation>
    </message>
    <message>
        <source>either</source>
        <translation>ለማንኛውም</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>ለLiveUSB ቋሚ ማከማቻ</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 አልተገኘም</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 አልተገኘም። ይህ %2 የጭነት ዘዴ ያስፈልጋል።
የ&quot;%3&quot; ጥቅልን ወይም በስርጭትዎ ውስጥ ያለውን አቻውን ይጫኑ።</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== ስሪት ይምረጡ ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>ወደ &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;፣ የላይቭ ድራይቭ መሥሪያ፣ እንኳን ደህና መጡ። አጠቃቀም፦&lt;ol&gt;&lt;li&gt;ከላይ ካለው ዝርዝር የሚወርደውን ስርጭትና ስሪት ይምረጡ፤ ወይም የሚጫኑትን ፋይሎች ከታች ራስዎ ይግለጹ።&lt;/li&gt;&lt;li&gt;የጭነት ዓይነት ይምረጡና ጭነቱን ለመጀመር «እሺ» የሚለውን ይጫኑ።&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ስርጭት ይምረጡ ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>የUSB ድራይቭ</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>ሃርድ ዲስክ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;የታመቀውን ISO በማውጣት ላይ፦&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>የቡት ጫኚውን ውቅር በማውጣት ላይ</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>በ%1 ውስጥ የከርነል ፋይል በመፈለግ ላይ</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>በ%1 ውስጥ የinitrd ፋይል በመፈለግ ላይ</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>የከርነል ፋይሉን ከ%1 በመቅዳት ላይ</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>የinitrd ፋይሉን ከ%1 በመቅዳት ላይ</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>የዲስክ ምስሉ %1 ደህንነቱ ያልተጠበቀ የፋይል ስም ይዟል፦ %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>የዲስክ ምስሉን %1 ማንበብ አልተቻለም።</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ፋይሎችን በማውጣት ላይ፣ እባክዎ ይጠብቁ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ማህደር፦&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ምንጭ፦&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;መድረሻ፦&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;የወጡ፦&lt;/b&gt; ከ%1 ፋይሎች ውስጥ 0</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;ምንጭ፦&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;መድረሻ፦&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;የወጡ፦&lt;/b&gt; ከ%2 ፋይሎች ውስጥ %1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>ቋሚ ማከማቻ በማዘጋጀት ላይ</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>የቋሚ ማከማቻ ፋይሉን %1 ፎርማት ማድረግ አልተቻለም።</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>የፋይል ስርዓቶችን በማመሳሰል ላይ</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>እንደገና ካስነሱ በኋላ ቡት ለማድረግ ከምናሌው Brinvale የሚለውን ይምረጡ።%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>እንደገና ካስነሱ በኋላ በBIOS የቡት ምናሌ ውስጥ የUSB ቡት አማራጩን ይምረጡ።%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>ይህ ኮምፒውተር በGRUB አይነሳም፦ %1 የለም።</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>በ%1 ላይ grub2ን በማዋቀር ላይ</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>በ%1 ላይ grubን በማዋቀር ላይ</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>ክፍልፋይ %1ን ንቁ ብሎ ምልክት ማድረግ አልተቻለም።</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 የGPT ክፍልፋይ ሰንጠረዥ አለው፤ የሚያስፈልገው ግን የMBR ክፍልፋይ ሰንጠረዥ ነው።</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>የቡት ኮዱን ወደ %1 መጻፍ አልተቻለም።</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>extlinuxን ወደ %1 በመጫን ላይ</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>ቡት ጫኚውን በ%1 ላይ መጫን አልተቻለም።</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>syslinuxን ወደ %1 በመጫን ላይ</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ፋይሎችን በማውረድ ላይ፣ እባክዎ ይጠብቁ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;ምንጭ፦&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;መድረሻ፦&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;የወረደ፦&lt;/b&gt; 0 ባይት</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>ፋይሉ በጣም ትንሽ ነው፦ %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>በ&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; ውስጥ በመፈለግ ላይ</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>በ&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; ውስጥ %1/%2 ተዛማጆች</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>ከቡት ምናሌው ግቤቶች ውስጥ ከርነሉ በ%1 ላይ የሚገኝ አንድም የለም።</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>እነዚህን ፋይሎች ወደ %1 መጻፍ አልተቻለም፦ %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%1 %2ን ከ%3 ማውረድ አልተሳካም። እባክዎ የISO ፋይሉን በቀጥታ ከድረ ገጹ አውርደው «የዲስክ ምስል» በሚለው አማራጭ በኩል ለማቅረብ ይሞክሩ።</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1ን ወደ %2 መቅዳት አልተቻለም።</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ፋይሉን በመቅዳት ላይ፣ እባክዎ ይጠብቁ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;የተቀዳ፦&lt;/b&gt; 0 ባይት</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1ን ማንበብ አልተቻለም።</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1ን መጻፍ አልተቻለም።</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1ን ማስወገድ አልተቻለም።</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>%1 ላይ ቦታ ስላለቀ ጭነቱ ተቋርጧል።</translation>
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
        <translation>የዲስክ ምስሉ ያልተሟላ፣ የተበላሸ ወይም የተመሰጠረ ሊሆን ይችላል። እንደገና ያውርዱት ወይም ሌላ ይምረጡ።</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 ይህ ስርዓት እየሠራበት ባለው ዲስክ ላይ ይገኛል። ሌላ ድራይቭ ይምረጡ።</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>ሌላ ድራይቭ ይምረጡ፤ ወይም ፋይሎችዎን ከዚህ ድራይቭ ወደ ሌላ ቦታ ቀድተው ድራይቩን በMBR ክፍልፋይ ሰንጠረዥ እና በFAT32 ክፍልፋይ እንደ አዲስ ያዘጋጁት።</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 የ%2 ዓይነት የፋይል ስርዓት አለው፤ የሚያስፈልገው ግን FAT32፣ ext2፣ ext3 ወይም ext4 ነው።</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>ተዛማጅ ፋይል ያለው መስተዋት አገልጋይ (mirror) የለም።</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>ለዚህ ግቤት የሚታወቅ አገልጋይ የለም።</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>አገልጋዩ ከፋይሉ ይልቅ ድረ ገጽ ልኳል።</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>በጭነቱ ወቅት %1 ተለያይቷል (unmount)። እንደገና ያያይዙት፣ ከዚያም ጭነቱን ከመጀመሪያው ይጀምሩ።</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>ፋይል አይደለም</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 ቧንቧ (pipe) ወይም መሣሪያ ነው፤ እንደ ፋይል ሊነበብ አይችልም። ፋይል ይምረጡ።</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>የማስጀመሪያ አማራጩ %1 እሴት ያስፈልገዋል።</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>የማስጀመሪያ አማራጩ %1 «%2» የሚለውን እሴት አይቀበልም።</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>ከእነዚህ አንዱን ይስጡ፦ %1።</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>ያልታወቀ የማስጀመሪያ አማራጭ እሴት</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>የማስጀመሪያ አማራጩ action=listdistros ያሉትን እሴቶች ይዘረዝራል።</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>ከማስጀመሪያ አማራጩ distribution በኋላ ያስቀምጡት።</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>የቡት ውቅር ፋይል ዱካ ይስጡ።</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>የማስጀመሪያ አማራጩ %2 የሚያመለክተውን ፋይል %1 ማንበብ አልተቻለም።</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>እንደ /dev/sdb1 ያለ ክፍልፋይ ይስጡ።</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>ከ0 እስከ %1 ያለ ሙሉ ቁጥር በMB ይስጡ።</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>የምስሉ ነባሪ ግቤት እንደ Xen ያለ ባለብዙ ቡት (multiboot) ከርነልን በራሱ ቡት ጫኚ ሞጁል በኩል ያስነሳል፤ ይህ ደግሞ ከድራይቩ ሊነሳ አይችልም። ሌላ ምስል ይምረጡ።</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>የGRUB ምናሌው %1 ወደ %2 የሚያመለክት አገናኝ ነው፤ ነገር ግን ያ የለም። የያዘውን የፋይል ስርዓት ያያይዙ (mount)፣ ከዚያም ጭነቱን እንደገና ይጀምሩ።</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>ግቤቶቹ የሚታከሉበት የGRUB ምናሌ የለም፦ %1ም %2ም የሉም።</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 የሚገኘው መደበኛ የዲስክ ክፍልፋይ ባልሆነው %2 ላይ ነው። LVM፣ RAID እና የተመሰጠሩ ማከማቻዎች አይደገፉም።</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot የቀድሞ የ%1 ጭነት ፋይሎችን ይዟል፤ ነገር ግን ጭነቱን የሚያመለክተው ፋይል %2 የለም። ያንን ጭነት መጀመሪያ ለማስወገድ «[General]» እና «Location=/» የሚሉትን ሁለት መስመሮች በ%2 ውስጥ ይጻፉ፣ ከዚያም %1ን እንደገና ያስጀምሩ።</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>በ%1 ላይ ያለው የFAT ፋይል ስርዓት %2 ባይት የሆኑ ሴክተሮች አሉት፤ ቡት ጫኚው ግን ልክ እንደ ድራይቩ %3 ባይት የሆኑ ሴክተሮችን ይፈልጋል።</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>ፋይሎችዎን ከድራይቩ ወደ ሌላ ቦታ ቀድተው ድራይቩን በተለመዱት ቅንብሮች እንደ አዲስ ፎርማት ያድርጉት።</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>በ%1 ላይ ያለው የFAT32 ፋይል ስርዓት ቡት ጫኚው ከሚፈልገው ያነሱ ክላስተሮች አሉት።</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>ፋይሎችዎን ከድራይቩ ወደ ሌላ ቦታ ቀድተው ድራይቩን በFAT16፣ ወይም አነስ ያለ የክላስተር መጠን ባለው FAT32 እንደ አዲስ ፎርማት ያድርጉት።</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>በ%1 ላይ ያለው የፋይል ስርዓት bigalloc ይጠቀማል፤ ቡት ጫኚው ደግሞ ይህን ማንበብ አይችልም።</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>ፋይሎችዎን ከድራይቩ ወደ ሌላ ቦታ ቀድተው ድራይቩን ያለ bigalloc እንደ አዲስ ፎርማት ያድርጉት።</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>ሌላ ጭነት ወደ %1 እየጻፈ ነው። እስኪያበቃ ድረስ ይጠብቁ፣ ከዚያም ይህን ጭነት እንደገና ይጀምሩ።</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>ሌላ ፕሮግራም ወደ %1 መጻፉን ቀጥሏል። እስኪጨርስ ድረስ ይጠብቁ፣ ከዚያም ጭነቱን እንደገና ይጀምሩ።</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>መደበኛ ፋይል አይደለም።</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>የምስሉ ነባሪ ግቤት የራሱን ቡት ጫኚ ሞጁል ያስኬዳል፤ ይህ ሞጁል በኮምፒውተሩ ላይ ባገኘው መሠረት ሌላ ግቤት ይመርጣል፤ የትኛውን ግቤት እንደሚመርጥም አስቀድሞ ማወቅ አይቻልም። ሌላ ምስል ይምረጡ።</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 በምስሉ ውስጥ እዚህ ሊፈታ በማይችል መንገድ ታምቆ ተቀምጧል። ሌላ ምስል ይምረጡ።</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 በምስሉ ውስጥ ታምቆ ተቀምጧል፤ ውሂቡም ተበላሽቷል።</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>ይህ ፕሮግራም %1 እንዲጠበቅ ያስጀመረው ሂደት ድራይቩ በሚጻፍበት ጊዜ ቆሟል። ጭነቱን እንደገና ይጀምሩ።</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>የዚህ ጭነት ፋይሎች %3 ነፃ ቦታ ባለው %2 ላይ %1 ያስፈልጋቸዋል።</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>ጭነቱ ከመጠናቀቁ በፊት ቆሟል።</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>የምስሉ የቡት ምናሌ %1 ከ1 MiB ይበልጣል፤ ስለዚህ አልተነበበም፣ ምስሉ ምን እንደሚያስነሳም ማወቅ አይቻልም። ሌላ ምስል ይምረጡ።</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 አስቀድሞ አለ። የሃርድ ዲስክ ጭነት በ/boot ውስጥ ያለን ምንም ፋይል አይተካም፤ ፋይሉን ወደ ሌላ ቦታ ያዛውሩት፣ ወይም ያለ ቋሚ ማከማቻ ይጫኑ።</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>በ%1 ላይ ያለው የFAT ፋይል ስርዓት ክፍልፋዩ ካለው የበለጠ ቦታ እንዳለው ይገልጻል።</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>በ%1 ላይ ያለው የFAT16 ፋይል ስርዓት ቡት ጫኚው እንደ FAT16 ከሚያነበው የበለጠ ክላስተሮች አሉት።</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 በ%2 ላይ ላለው የፋይል ስርዓት በጣም ትልቅ ነው፤ ይህ የፋይል ስርዓት የሚይዘው እስከ %3 የሆኑ ፋይሎችን ብቻ ነው።</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>የዚህ ጭነት ፋይሎች ለ%3 ብቻ ቦታ ባለው %2 ላይ %1 አዲስ ፋይሎችና ማውጫዎች ያስፈልጋቸዋል።</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>የዚህ ጭነት ፋይሎች %3 ነፃ ግቤቶች ባሉት የ%2 ዋና ማውጫ ውስጥ %1 ግቤቶች ያስፈልጋቸዋል።</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 አስቀድሞ አለ፤ ነገር ግን ሊጽፈው የሚችል የ%2 ጭነት እዚያ የለም። ፋይሉን ወደ ሌላ ቦታ ያዛውሩት፣ ከዚያም ጭነቱን እንደገና ይጀምሩ።</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>ከሚደገፉ ስርጭቶች ዝርዝር ውስጥ ይምረጡ</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>ስርጭት(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>የስርጭቱን ስሪት ይምረጡ</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>የሚጫነውን የዲስክ ምስል ፋይል ይግለጹ</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>የዲስክ ምስል(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>የሚጫኑትን ከርነል እና initrd ራስዎ ይግለጹ</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>ብጁ(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>የዲስክ ምስሉን ዓይነት ይምረጡ</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>የሚጫነውን የከርነል ፋይል ይግለጹ</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>ከርነል(&amp;K)፦</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>ለከርነሉ የሚተላለፉ መለኪያዎችንና አማራጮችን ይግለጹ</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>አማራጮች(&amp;O)፦</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>የሚጫነውን የፍሎፒ/ሃርድ ዲስክ ምስል ወይም የሲዲ ምስል (ISO) ፋይል ይግለጹ</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>የከርነል ፋይል ይምረጡ</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>የሚጫነውን የinitrd ፋይል ይግለጹ</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R)፦</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>የዲስክ ምስል ፋይል ይምረጡ</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>የinitrd ፋይል ይምረጡ</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>የsyslinux.cfg ወይም የisolinux.cfg ፋይል ይምረጡ</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>ኮምፒውተሩ እንደገና ሲነሳ ተጠብቀው ለሚቆዩ የተጠቃሚ ፋይሎች የሚያዝ ቦታ። የሚሠራው ለUbuntu እና በእሱ ላይ ለተመሠረቱ ስርጭቶች LiveUSB ብቻ ነው። መጠኑ ከድራይቩ አቅም ከበለጠ ያለው ከፍተኛ ቦታ ጥቅም ላይ ይውላል።</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>እንደገና ሲነሳ ፋይሎችን ማቆያ ቦታ (Ubuntu ብቻ)፦</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ሜባ</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>የጭነቱን መድረሻ ዓይነት ይምረጡ</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>ዓይነት(&amp;T)፦</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>የሚጫንበትን ድራይቭ ይምረጡ</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ድራይቭ(&amp;V)፦</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ሰርዝ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ውጣ</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ፋይሎችን ማውረድ</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ፋይሎችን ማውጣትና መቅዳት</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. ቡት ጫኚውን መጫን</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ጭነቱ ተጠናቋል</translation>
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
        <translation>እንደ root ማስኬድ ያስፈልጋል</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2ን እንደ root ማስኬድ ያስፈልጋል። ይዝጉትና ከሚከተሉት በአንዱ እንደገና ያስኪዱት፦&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;ወይም፦&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>የ%1 ማራገፊያ</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 በአሁኑ ጊዜ ተጭኗል። ያለው ስሪት ይወገድ?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>ማራገፉ ተጠናቋል</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 ተራግፏል።</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1ን ሙሉ በሙሉ ማስወገድ አልተቻለም። ድጋሚ ለመሞከር እንደገና ያስጀምሩት።</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>ጭነቱን ሳያስወግዱ %1ን ለመጠቀም ፋይሉን %2 ይሰርዙ።</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>የተጫኑት ፋይሎች በ/boot ውስጥ አልተገኙም። /boot ራሱን የቻለ ክፍልፋይ ከሆነ ያያይዙት (mount) እና %1ን እንደገና ያስጀምሩ።</translation>
    </message>
</context>
</TS>
