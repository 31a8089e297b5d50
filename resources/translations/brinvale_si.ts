<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="si">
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
        <translation>තැටි අනුරූ ගොනුව විවෘත කරන්න</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>සියලු ගොනු</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>නම්‍ය තැටිය</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>කර්නල් ගොනුව විවෘත කරන්න</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>සියලු ගොනු (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ගොනුව විවෘත කරන්න</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>බූට් ලෝඩරයේ වින්‍යාස ගොනුව විවෘත කරන්න</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>USB ෆ්ලෑෂ් ධාවකයක් සම්බන්ධ කරන්න</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB ෆ්ලෑෂ් ධාවක කිසිවක් හමු නොවීය. ඔබ දැනටමත් USB ධාවකයක් සම්බන්ධ කර ඇත්නම්, එය FAT32 ලෙස නැවත ආකෘතිකරණය කර බලන්න.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 මවුන්ට් කර නැත</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>ඔබ පළමුව %1 USB ධාවකය මවුන්ට් ස්ථානයකට මවුන්ට් කළ යුතුය. USB ධාවකය ගලවා නැවත සම්බන්ධ කළ විට බොහෝ බෙදාහැරීම් මෙය ස්වයංක්‍රීයව සිදු කරයි.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>බෙදාහැරීමක් තෝරන්න</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>පූරණය කිරීමට බෙදාහැරීමක් තෝරාගත යුතුය.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>තැටි අනුරූ ගොනුවක් තෝරන්න</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>පූරණය කිරීමට තැටි අනුරූ ගොනුවක් තෝරාගත යුතුය.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>කර්නල් සහ/හෝ initrd ගොනුවක් තෝරන්න</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>පූරණය කිරීමට කර්නල් සහ/හෝ initrd ගොනුවක් තෝරාගත යුතුය.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>තැටි අනුරූ ගොනුව හමු නොවීය</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>සඳහන් කළ %1 තැටි අනුරූ ගොනුව නොපවතී.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>කර්නල් ගොනුව හමු නොවීය</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>සඳහන් කළ %1 කර්නල් ගොනුව නොපවතී.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ගොනුව හමු නොවීය</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>සඳහන් කළ initrd ගොනුව වන %1 නොපවතී.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;බාගත කළ ප්‍රමාණය:&lt;/b&gt; %2 න් %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;පිටපත් කළ ප්‍රමාණය:&lt;/b&gt; %2 න් %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(සිදු වෙමින්)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(නිමයි)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 දැනටමත් පවතී, උඩින් ලියන්නද?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 ගොනුව දැනටමත් පවතී. නැවත නොවිමසා උඩින් ලිවීමට &apos;සියල්ලට ඔව්&apos; (Yes to All) ද, ගොනු එකින් එක උඩින් ලිවීමට &apos;ඔව්&apos; (Yes) ද, පවතින අනුවාදය තබා ගැනීමට &apos;නැත&apos; (No) ද ඔබන්න. සැකයක් ඇත්නම් &apos;සියල්ලට ඔව්&apos; ඔබන්න.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 හි ඉඩ අවසන්, ස්ථාපනය නවත්වන්නද?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 නාමාවලියේ ඉඩ අවසන් වී ඇත. ස්ථාපනය නැවැත්වීමට &apos;ඔව්&apos; (Yes) ද, මෙම දෝෂය නොසලකා ස්ථාපනය දිගටම කරගෙන යාමට උත්සාහ කිරීමට &apos;නැත&apos; (No) ද, ඉඩ මදිවීමේ සියලු දෝෂ නොසලකා හැරීමට &apos;සියල්ලට නැත&apos; (No to All) ද ඔබන්න.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>ඕනෑම ප්‍රකාරයකින්</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB ස්ථිර ආචයන ප්‍රකාරයෙන්</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 හමු නොවීය</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 හමු නොවීය. %2 ස්ථාපනය කිරීමට මෙය අවශ්‍ය වේ.
&quot;%3&quot; පැකේජය හෝ ඔබේ බෙදාහැරීමේ ඊට සමාන පැකේජය ස්ථාපනය කරන්න.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== අනුවාදය තෝරන්න ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>සජීවී ධාවක සාදනය වන &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; වෙත සාදරයෙන් පිළිගනිමු. භාවිතය:&lt;ol&gt;&lt;li&gt;බාගත කිරීමට බෙදාහැරීමක් සහ අනුවාදයක් ඉහත ලැයිස්තුවෙන් තෝරන්න, නැතහොත් පූරණය කළ යුතු ගොනු පහතින් ඔබම සඳහන් කරන්න.&lt;/li&gt;&lt;li&gt;ස්ථාපන වර්ගයක් තෝරා, ස්ථාපනය ඇරඹීමට &apos;හරි&apos; ඔබන්න.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== බෙදාහැරීම තෝරන්න ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ධාවකය</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>දෘඪ තැටිය</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;සම්පීඩිත ISO ගොනුව උපුටා ගනිමින්:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>බූට් ලෝඩරයේ වින්‍යාසය උපුටා ගනිමින්</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1 තුළ කර්නල් ගොනුව සොයමින්</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1 තුළ initrd ගොනුව සොයමින්</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1 වෙතින් කර්නල් ගොනුව පිටපත් කරමින්</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1 වෙතින් initrd ගොනුව පිටපත් කරමින්</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>%1 තැටි අනුරුවෙහි අනාරක්ෂිත ගොනු නාමයක් ඇත: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>%1 තැටි අනුරුව කියවීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ගොනු උපුටා ගනිමින්, කරුණාකර රැඳී සිටින්න...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;සංරක්ෂිතය:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;මූලාශ්‍රය:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;ගමනාන්තය:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;උපුටා ගත් ගණන:&lt;/b&gt; ගොනු %1 න් 0</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;මූලාශ්‍රය:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;ගමනාන්තය:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;උපුටා ගත් ගණන:&lt;/b&gt; ගොනු %2 න් %1</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>ස්ථිර ආචයනය සකසමින්</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>%1 ස්ථිර ආචයන ගොනුව ආකෘතිකරණය කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>ගොනු පද්ධති සමමුහූර්ත කරමින්</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>නැවත ඇරඹූ පසු, බූට් කිරීමට මෙනුවෙන් Brinvale තෝරන්න.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>නැවත ඇරඹූ පසු, BIOS බූට් මෙනුවෙන් USB බූට් විකල්පය තෝරන්න.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>මෙම පරිගණකය GRUB මගින් ආරම්භ නොවේ: %1 නොපවතී.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1 මත grub2 වින්‍යාස කරමින්</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1 මත grub වින්‍යාස කරමින්</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>%1 තැටි කොටස සක්‍රිය ලෙස සලකුණු කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 හි ඇත්තේ GPT කොටස් වගුවකි, නමුත් MBR කොටස් වගුවක් අවශ්‍ය වේ.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>%1 වෙත බූට් කේතය ලිවීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1 වෙත extlinux ස්ථාපනය කරමින්</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>%1 මත බූට් ලෝඩරය ස්ථාපනය කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1 වෙත syslinux ස්ථාපනය කරමින්</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ගොනු බාගත කරමින්, කරුණාකර රැඳී සිටින්න...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;මූලාශ්‍රය:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;ගමනාන්තය:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;බාගත කළ ප්‍රමාණය:&lt;/b&gt; බයිට 0</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>ගොනුව කුඩා වැඩිය: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; තුළ සොයමින්</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; තුළ ගැළපීම් %1/%2</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>බූට් මෙනුවේ කිසිදු අයිතමයක කර්නලය %1 මත නැත.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>මෙම ගොනු %1 වෙත ලිවීමට නොහැකි විය: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3 වෙතින් %1 %2 බාගත කිරීම අසාර්ථක විය. කරුණාකර ISO ගොනුව වෙබ් අඩවියෙන් සෘජුවම බාගත කර, &apos;තැටි අනුරුව&apos; විකල්පය හරහා ලබා දී බලන්න.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1 ගොනුව %2 වෙත පිටපත් කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ගොනුව පිටපත් කරමින්, කරුණාකර රැඳී සිටින්න...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;පිටපත් කළ ප්‍රමාණය:&lt;/b&gt; බයිට 0</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 කියවීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 ලිවීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 ඉවත් කිරීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>%1 හි ඉඩ අවසන් වූ නිසා ස්ථාපනය නවත්වන ලදී.</translation>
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
        <translation>අනුරූව අසම්පූර්ණ, හානි වූ හෝ සංකේතනය කළ එකක් විය හැක. එය නැවත බාගත කරන්න, නැතහොත් වෙනත් එකක් තෝරන්න.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 ඇත්තේ මෙම පද්ධතිය ධාවනය වන තැටියේ ය. වෙනත් ධාවකයක් තෝරන්න.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>වෙනත් ධාවකයක් තෝරන්න, නැතහොත් මෙහි ඇති ඔබේ ගොනු වෙනත් තැනකට පිටපත් කර, MBR කොටස් වගුවක් සහ FAT32 කොටසක් සමඟ මෙය අලුතින් සකසන්න.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 හි ඇත්තේ %2 වර්ගයේ ගොනු පද්ධතියකි, නමුත් FAT32, ext2, ext3 හෝ ext4 අවශ්‍ය වේ.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>කිසිදු කැඩපත් සේවාදායකයක ගැළපෙන ගොනුවක් නැත.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>මෙම අයිතමය සඳහා දන්නා සේවාදායකයක් නැත.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>සේවාදායකය ගොනුව වෙනුවට වෙබ් පිටුවක් එවීය.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>ස්ථාපනය අතරතුර %1 අන්මවුන්ට් කරන ලදී. එය නැවත මවුන්ට් කර, ස්ථාපනය මුල සිට නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>ගොනුවක් නොවේ</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 යනු pipe එකක් හෝ උපාංගයක් වන අතර, එය ගොනුවක් ලෙස කියවිය නොහැක. ගොනුවක් තෝරන්න.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>%1 ආරම්භක විකල්පයට අගයක් අවශ්‍ය වේ.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>%1 ආරම්භක විකල්පය &quot;%2&quot; අගය පිළිනොගනී.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>මෙම අගයන්ගෙන් එකක් ලබා දෙන්න: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>නොදන්නා ආරම්භක විකල්ප අගයක්</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>action=listdistros ආරම්භක විකල්පය පවතින අගයන් ලැයිස්තුගත කරයි.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>එය distribution ආරම්භක විකල්පයට පසුව යොදන්න.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>බූට් ලෝඩරයේ වින්‍යාස ගොනුවක මාර්ගය ලබා දෙන්න.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>%2 ආරම්භක විකල්පයේ %1 ගොනුව කියවීමට නොහැකි විය.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>/dev/sdb1 වැනි තැටි කොටසක් ලබා දෙන්න.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>0 සිට %1 දක්වා MB ගණන පූර්ණ සංඛ්‍යාවක් ලෙස ලබා දෙන්න.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>අනුරුවේ පෙරනිමි අයිතමය, එහිම බූට් ලෝඩරයේ මොඩියුලයක් හරහා Xen වැනි multiboot කර්නලයක් ආරම්භ කරන අතර, එය ධාවකයෙන් ආරම්භ කළ නොහැක. වෙනත් අනුරුවක් තෝරන්න.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB මෙනුව %1 යනු නොපවතින %2 වෙත යොමු වන සබැඳියකි. එය අඩංගු ගොනු පද්ධතිය මවුන්ට් කර, ස්ථාපනය නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>අයිතම එක් කිරීමට GRUB මෙනුවක් නැත: %1 හෝ %2 යන දෙකෙන් එකක්වත් නොපවතී.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 පිහිටා ඇත්තේ %2 මත වන අතර, එය සාමාන්‍ය තැටි කොටසක් නොවේ. LVM, RAID සහ සංකේතනය කළ වෙළුම් සඳහා සහාය නොදක්වයි.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot තුළ %1 හි පෙර ස්ථාපනයක ගොනු ඇත, නමුත් එය සලකුණු කරන %2 ගොනුව නැත. පළමුව එම ස්ථාපනය ඉවත් කිරීමට, &quot;[General]&quot; සහ &quot;Location=/&quot; යන පේළි දෙක %2 තුළට ලියා, %1 නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1 හි FAT ගොනු පද්ධතියේ සෙක්ටර බයිට %2 බැගින් වේ, නමුත් බූට් ලෝඩරයට ධාවකයේ මෙන් බයිට %3 බැගින් වූ සෙක්ටර අවශ්‍ය වේ.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>ඔබේ ගොනු ධාවකයෙන් වෙනත් තැනකට පිටපත් කර, එය සාමාන්‍ය සැකසුම් සමඟ අලුතින් ආකෘතිකරණය කරන්න.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1 හි FAT32 ගොනු පද්ධතියේ ඇති ක්ලස්ටර ගණන බූට් ලෝඩරයට අවශ්‍ය ප්‍රමාණයට වඩා අඩු ය.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>ඔබේ ගොනු ධාවකයෙන් වෙනත් තැනකට පිටපත් කර, එය FAT16 ලෙස හෝ කුඩා ක්ලස්ටර සහිත FAT32 ලෙස අලුතින් ආකෘතිකරණය කරන්න.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1 හි ගොනු පද්ධතිය bigalloc භාවිත කරයි, එය බූට් ලෝඩරයට කියවිය නොහැක.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>ඔබේ ගොනු ධාවකයෙන් වෙනත් තැනකට පිටපත් කර, එය bigalloc නොමැතිව අලුතින් ආකෘතිකරණය කරන්න.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>වෙනත් ස්ථාපනයක් %1 වෙත ලියමින් පවතී. එය අවසන් වන තුරු රැඳී සිට, පසුව මෙම ස්ථාපනය නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>වෙනත් වැඩසටහනක් දිගටම %1 වෙත ලියමින් සිටී. එයට අවසන් කිරීමට ඉඩ දී, පසුව ස්ථාපනය නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>මෙය සාමාන්‍ය ගොනුවක් නොවේ.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>අනුරුවේ පෙරනිමි අයිතමය එහිම බූට් ලෝඩරයේ මොඩියුලයක් ධාවනය කරයි; එම මොඩියුලය පරිගණකයේ සොයා ගන්නා දේ අනුව වෙනත් අයිතමයක් තෝරා ගන්නා අතර, එය තෝරා ගන්නේ කුමන අයිතමය දැයි කලින් කිව නොහැක. වෙනත් අනුරුවක් තෝරන්න.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>අනුරුව තුළ %1 ගබඩා කර ඇත්තේ මෙහිදී දිග හැරිය නොහැකි ආකාරයකට සම්පීඩනය කර ය. වෙනත් අනුරුවක් තෝරන්න.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>අනුරුව තුළ %1 සම්පීඩනය කර ගබඩා කර ඇති අතර, එහි දත්ත හානි වී ඇත.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>%1 ආරක්ෂා කිරීම සඳහා මෙම වැඩසටහන ආරම්භ කළ ක්‍රියාවලියක්, ධාවකයට ලියමින් සිටියදී නවත්වන ලදී. ස්ථාපනය නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>මෙම ස්ථාපනයේ ගොනු සඳහා %2 හි %1 ක් අවශ්‍ය වේ, නමුත් එහි ඇත්තේ %3 ක නිදහස් ඉඩක් පමණි.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>ස්ථාපනය අවසන් වීමට පෙර නවත්වන ලදී.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>අනුරුවේ බූට් මෙනුව %1, 1 MiB ට වඩා විශාල බැවින් එය කියවනු නොලැබූ අතර, අනුරුව ආරම්භ කරන්නේ කුමක්දැයි කිව නොහැක. වෙනත් අනුරුවක් තෝරන්න.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 දැනටමත් පවතී. දෘඪ තැටි ස්ථාපනයක් /boot තුළ කිසිදු ගොනුවක් ප්‍රතිස්ථාපනය නොකරයි: එය වෙනත් තැනකට ගෙන යන්න, නැතහොත් ස්ථිර ආචයනය නොමැතිව ස්ථාපනය කරන්න.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1 හි FAT ගොනු පද්ධතිය, එහි කොටසේ ඇති ඉඩට වඩා වැඩි ඉඩක් ඇති බව දක්වයි.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1 හි FAT16 ගොනු පද්ධතියේ, බූට් ලෝඩරය FAT16 ලෙස කියවන ප්‍රමාණයට වඩා වැඩි ක්ලස්ටර ගණනක් ඇත.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1, %2 හි ගොනු පද්ධතියට විශාල වැඩි ය; එහි රඳවා ගත හැක්කේ %3 දක්වා වූ ගොනු පමණි.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>මෙම ස්ථාපනයේ ගොනු සඳහා %2 හි නව ගොනු සහ නාමාවලි %1 ක් අවශ්‍ය වේ, නමුත් එහි ඉඩ ඇත්තේ %3 කට පමණි.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>මෙම ස්ථාපනයේ ගොනු සඳහා %2 හි ඉහළම නාමාවලියේ ඇතුළත් කිරීම් %1 ක් අවශ්‍ය වේ, නමුත් එහි නිදහස්ව ඇත්තේ %3 ක් පමණි.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 දැනටමත් පවතී, නමුත් එය ලියා තිබිය හැකි %2 හි ස්ථාපනයක් එහි නොමැත. එය වෙනත් තැනකට ගෙන ගොස්, ස්ථාපනය නැවත අරඹන්න.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>සහාය දක්වන බෙදාහැරීම් ලැයිස්තුවෙන් තෝරන්න</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>බෙදාහැරීම(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>බෙදාහැරීමේ අනුවාදය තෝරන්න</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>පූරණය කිරීමට තැටි අනුරූ ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>තැටි අනුරුව(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>පූරණය කිරීමට කර්නලයක් සහ initrd ගොනුවක් ඔබම සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>අභිරුචි(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>තැටි අනුරුවේ වර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>පූරණය කිරීමට කර්නල් ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>කර්නලය(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>කර්නලයට යැවිය යුතු පරාමිති සහ විකල්ප සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>විකල්ප(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>පූරණය කිරීමට නම්‍ය/දෘඪ තැටි අනුරුවක් හෝ CD අනුරූ (ISO) ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>කර්නල් ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>පූරණය කිරීමට initrd ගොනුවක් සඳහන් කරන්න</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>තැටි අනුරූ ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg හෝ isolinux.cfg ගොනුව තෝරන්න</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>නැවත ඇරඹීමෙන් පසුවත් රැඳෙන පරිශීලක ගොනු සඳහා වෙන් කරන ඉඩ. Ubuntu සහ එය මත පදනම් වූ බෙදාහැරීම්වල LiveUSB සඳහා පමණක් ක්‍රියා කරයි. අගය ධාවකයේ ධාරිතාව ඉක්මවන්නේ නම්, පවතින උපරිම ඉඩ භාවිත වේ.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>නැවත ඇරඹූ පසුත් ගොනු රඳවා ගැනීමට ඉඩ (Ubuntu පමණි):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>ස්ථාපන ඉලක්කයේ වර්ගය තෝරන්න</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>වර්ගය(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>ස්ථාපනය කළ යුතු ඉලක්ක ධාවකය තෝරන්න</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ධාවකය(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>හරි</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>අවලංගු කරන්න</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>පිටවන්න</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ගොනු බාගත කිරීම</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ගොනු උපුටා ගැනීම සහ පිටපත් කිරීම</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. බූට් ලෝඩරය ස්ථාපනය කිරීම</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ස්ථාපනය සම්පූර්ණයි</translation>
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
        <translation>root ලෙස ධාවනය කළ යුතුය</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 ධාවනය කළ යුත්තේ root ලෙසය. එය වසා, පහත විධානවලින් එකක් භාවිතයෙන් නැවත ධාවනය කරන්න:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;හෝ:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 අස්ථාපකය</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 දැනට ස්ථාපනය කර ඇත. පවතින අනුවාදය ඉවත් කරන්නද?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>අස්ථාපනය සම්පූර්ණයි</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 අස්ථාපනය කර ඇත.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 සම්පූර්ණයෙන් ඉවත් කිරීමට නොහැකි විය. යළි උත්සාහ කිරීමට එය නැවත අරඹන්න.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>ස්ථාපනය ඉවත් නොකර %1 භාවිත කිරීමට, %2 ගොනුව මකන්න.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>ස්ථාපනය කළ ගොනු /boot තුළ හමු නොවීය. /boot වෙනම කොටසක් නම්, එය මවුන්ට් කර %1 නැවත අරඹන්න.</translation>
    </message>
</context>
</TS>
