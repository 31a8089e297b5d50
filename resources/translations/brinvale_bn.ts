<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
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
        <translation>ডিস্ক ইমেজ ফাইল খুলুন</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>সব ফাইল</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>ফ্লপি</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>কার্নেল ফাইল খুলুন</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>বুটলোডারের কনফিগারেশন ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>একটি USB ফ্ল্যাশ ড্রাইভ লাগান</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>কোনো USB ফ্ল্যাশ ড্রাইভ পাওয়া যায়নি। আগেই USB ড্রাইভ লাগিয়ে থাকলে সেটি FAT32 হিসেবে আবার ফরম্যাট করে দেখুন।</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 মাউন্ট করা নেই</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>প্রথমে USB ড্রাইভ %1 কোনো মাউন্ট পয়েন্টে মাউন্ট করতে হবে। USB ড্রাইভটি খুলে আবার লাগালে বেশির ভাগ ডিস্ট্রিবিউশন নিজে থেকেই এটি করে।</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>একটি ডিস্ট্রিবিউশন নির্বাচন করুন</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>লোড করার জন্য একটি ডিস্ট্রিবিউশন নির্বাচন করতে হবে।</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>একটি ডিস্ক ইমেজ ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>লোড করার জন্য একটি ডিস্ক ইমেজ ফাইল নির্বাচন করতে হবে।</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>কার্নেল এবং/অথবা initrd ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>লোড করার জন্য কার্নেল এবং/অথবা initrd ফাইল নির্বাচন করতে হবে।</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ডিস্ক ইমেজ ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>উল্লিখিত ডিস্ক ইমেজ ফাইল %1 নেই।</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>কার্নেল ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>উল্লিখিত কার্নেল ফাইল %1 নেই।</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>উল্লিখিত initrd ফাইল %1 নেই।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ডাউনলোড হয়েছে:&lt;/b&gt; %2-এর মধ্যে %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;কপি হয়েছে:&lt;/b&gt; %2-এর মধ্যে %1</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(চলছে)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(সম্পন্ন)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 আগে থেকেই আছে, প্রতিস্থাপন করবেন?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>%1 ফাইলটি আগে থেকেই আছে। এটি প্রতিস্থাপন করতে এবং আর প্রশ্ন না চাইলে &apos;সবগুলোতে হ্যাঁ&apos; (Yes to All), একটি একটি করে ফাইল প্রতিস্থাপন করতে &apos;হ্যাঁ&apos; (Yes), আর বর্তমান সংস্করণটি রেখে দিতে &apos;না&apos; (No) চাপুন। নিশ্চিত না হলে &apos;সবগুলোতে হ্যাঁ&apos; চাপুন।</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1-এ জায়গা নেই, ইনস্টলেশন বন্ধ করবেন?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>%1 ডিরেক্টরিতে আর জায়গা নেই। ইনস্টলেশন বন্ধ করতে &apos;হ্যাঁ&apos; (Yes), এই ত্রুটি উপেক্ষা করে ইনস্টলেশন চালিয়ে যাওয়ার চেষ্টা করতে &apos;না&apos; (No), আর জায়গার অভাবজনিত সব ত্রুটি উপেক্ষা করতে &apos;সবগুলোতে না&apos; (No to All) চাপুন।</translation>
    </message>
    <message>
        <source>either</source>
        <translation>যেকোনো</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB স্থায়ী স্টোরেজ</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 পাওয়া যায়নি। %2 মোডে ইনস্টল করার জন্য এটি প্রয়োজন।
&quot;%3&quot; প্যাকেজ অথবা আপনার ডিস্ট্রিবিউশনের সমতুল্য প্যাকেজ ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== সংস্করণ নির্বাচন করুন ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>লাইভ ড্রাইভ তৈরির প্রোগ্রাম &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;-এ স্বাগতম। ব্যবহারের নিয়ম:&lt;ol&gt;&lt;li&gt;ডাউনলোডের জন্য উপরের তালিকা থেকে ডিস্ট্রিবিউশন ও সংস্করণ নির্বাচন করুন, অথবা লোড করার ফাইলগুলো নিচে নিজে উল্লেখ করুন।&lt;/li&gt;&lt;li&gt;ইনস্টলেশনের ধরন নির্বাচন করুন এবং ইনস্টল শুরু করতে &apos;ঠিক আছে&apos; চাপুন।&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ডিস্ট্রিবিউশন নির্বাচন করুন ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ড্রাইভ</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>হার্ড ডিস্ক</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;সংকুচিত ISO এক্সট্র্যাক্ট করা হচ্ছে:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>বুটলোডারের কনফিগারেশন এক্সট্র্যাক্ট করা হচ্ছে</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1-এ কার্নেল ফাইল খোঁজা হচ্ছে</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1-এ initrd ফাইল খোঁজা হচ্ছে</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1 থেকে কার্নেল ফাইল কপি করা হচ্ছে</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1 থেকে initrd ফাইল কপি করা হচ্ছে</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>%1 ডিস্ক ইমেজে একটি অনিরাপদ ফাইলের নাম আছে: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>ডিস্ক ইমেজ %1 পড়া যায়নি।</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ফাইল এক্সট্র্যাক্ট করা হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;আর্কাইভ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;উৎস:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;গন্তব্য:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;এক্সট্র্যাক্ট হয়েছে:&lt;/b&gt; %1টি ফাইলের মধ্যে 0টি</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;উৎস:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;গন্তব্য:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;এক্সট্র্যাক্ট হয়েছে:&lt;/b&gt; %2টি ফাইলের মধ্যে %1টি</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>স্থায়ী স্টোরেজ প্রস্তুত করা হচ্ছে</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>স্থায়ী স্টোরেজের ফাইল %1 ফরম্যাট করা যায়নি।</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>ফাইল সিস্টেম সিঙ্ক করা হচ্ছে</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>রিবুটের পর বুট করার জন্য মেনু থেকে Brinvale নির্বাচন করুন।%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>রিবুটের পর BIOS-এর বুট মেনুতে USB থেকে বুটের অপশনটি নির্বাচন করুন।%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>এই কম্পিউটার GRUB দিয়ে চালু হয় না: %1 নেই।</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1-এ grub2 কনফিগার করা হচ্ছে</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1-এ grub কনফিগার করা হচ্ছে</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>%1 পার্টিশনটি সক্রিয় হিসেবে চিহ্নিত করা যায়নি।</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1-এ GPT পার্টিশন টেবিল আছে, কিন্তু MBR পার্টিশন টেবিল প্রয়োজন।</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>%1-এ বুট কোড লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1-এ extlinux ইনস্টল করা হচ্ছে</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>%1-এ বুটলোডার ইনস্টল করা যায়নি।</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1-এ syslinux ইনস্টল করা হচ্ছে</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ফাইল ডাউনলোড করা হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;উৎস:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;গন্তব্য:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ডাউনলোড হয়েছে:&lt;/b&gt; 0 বাইট</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>ফাইলটি খুব ছোট: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;-এ খোঁজা হচ্ছে</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;-এ %1/%2টি মিল</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>বুট মেনুর কোনো এন্ট্রির কার্নেলই %1-এ নেই।</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>এই ফাইলগুলো %1-এ লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3 থেকে %1 %2 ডাউনলোড করা যায়নি। অনুগ্রহ করে সরাসরি ওয়েবসাইট থেকে ISO ফাইলটি ডাউনলোড করে &apos;ডিস্ক ইমেজ&apos; অপশনের মাধ্যমে দিয়ে দেখুন।</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1-কে %2-এ কপি করা যায়নি।</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ফাইল কপি করা হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;কপি হয়েছে:&lt;/b&gt; 0 বাইট</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 পড়া যায়নি।</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 অপসারণ করা যায়নি।</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>%1-এ জায়গা না থাকায় ইনস্টলেশন বন্ধ করা হয়েছে।</translation>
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
        <translation>ইমেজটি অসম্পূর্ণ, ক্ষতিগ্রস্ত বা এনক্রিপ্ট করা হতে পারে। এটি আবার ডাউনলোড করুন, অথবা অন্য একটি নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>এই সিস্টেম যে ডিস্ক থেকে চলছে, %1 সেই ডিস্কেই রয়েছে। অন্য একটি ড্রাইভ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>অন্য একটি ড্রাইভ নির্বাচন করুন, অথবা এই ড্রাইভ থেকে আপনার ফাইলগুলো অন্যত্র কপি করে ড্রাইভটি MBR পার্টিশন টেবিল ও একটি FAT32 পার্টিশন দিয়ে নতুন করে প্রস্তুত করুন।</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1-এ %2 ধরনের ফাইল সিস্টেম আছে, কিন্তু FAT32, ext2, ext3 বা ext4 প্রয়োজন।</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>কোনো মিররেই মিলে যায় এমন ফাইল নেই।</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>এই এন্ট্রির জন্য কোনো সার্ভার জানা নেই।</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>সার্ভার ফাইলের বদলে একটি ওয়েব পেজ পাঠিয়েছে।</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>ইনস্টলেশনের সময় %1 আনমাউন্ট হয়ে গেছে। এটি আবার মাউন্ট করুন, এবং ইনস্টলেশন নতুন করে শুরু করুন।</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>এটি ফাইল নয়</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 একটি পাইপ বা ডিভাইস, যা ফাইল হিসেবে পড়া যায় না। একটি ফাইল নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>চালু করার অপশন %1-এর একটি মান প্রয়োজন।</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>চালু করার অপশন %1 &quot;%2&quot; মানটি গ্রহণ করে না।</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>এগুলোর একটি দিন: %1।</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>চালু করার অপশনের অজানা মান</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>চালু করার অপশন action=listdistros কোন কোন মান আছে তার তালিকা দেখায়।</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>এটি চালু করার অপশন distribution-এর পরে দিন।</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>একটি বুট কনফিগারেশন ফাইলের পাথ দিন।</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>চালু করার অপশন %2-এর ফাইল %1 পড়া যায়নি।</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>একটি পার্টিশন দিন, যেমন /dev/sdb1।</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>0 থেকে %1-এর মধ্যে MB-এর একটি পূর্ণসংখ্যা দিন।</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>ইমেজের ডিফল্ট এন্ট্রি নিজস্ব বুটলোডারের একটি মডিউলের মাধ্যমে Xen-এর মতো একটি মাল্টিবুট কার্নেল চালু করে, আর সেটি ড্রাইভ থেকে চালু হতে পারে না। অন্য একটি ইমেজ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB মেনু %1 হলো %2-এর একটি লিংক, কিন্তু সেটি নেই। যে ফাইল সিস্টেমে সেটি আছে তা মাউন্ট করুন, এবং ইনস্টলেশন আবার শুরু করুন।</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>এন্ট্রিগুলো যোগ করার মতো কোনো GRUB মেনু নেই: %1 বা %2 কোনোটিই নেই।</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 রয়েছে %2-এ, যা সাধারণ ডিস্ক পার্টিশন নয়। LVM, RAID ও এনক্রিপ্ট করা ভলিউম সমর্থিত নয়।</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot-এ %1-এর আগের একটি ইনস্টলেশনের ফাইল আছে, কিন্তু সেটি চিহ্নিত করার ফাইল %2 নেই। প্রথমে সেই ইনস্টলেশন অপসারণ করতে %2-এ &quot;[General]&quot; ও &quot;Location=/&quot; এই দুটি লাইন লিখুন, এবং %1 আবার চালু করুন।</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1-এর FAT ফাইল সিস্টেমে সেক্টরের আকার %2 বাইট, কিন্তু বুটলোডারের প্রয়োজন ড্রাইভের মতোই %3 বাইটের সেক্টর।</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>ড্রাইভ থেকে আপনার ফাইলগুলো অন্যত্র কপি করে ড্রাইভটি সাধারণ সেটিংস দিয়ে নতুন করে ফরম্যাট করুন।</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1-এর FAT32 ফাইল সিস্টেমে বুটলোডারের যতগুলো ক্লাস্টার প্রয়োজন, তার চেয়ে কম ক্লাস্টার আছে।</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>ড্রাইভ থেকে আপনার ফাইলগুলো অন্যত্র কপি করে ড্রাইভটি FAT16 হিসেবে, অথবা আরও ছোট ক্লাস্টারসহ FAT32 হিসেবে নতুন করে ফরম্যাট করুন।</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1-এর ফাইল সিস্টেম bigalloc ব্যবহার করে, যা বুটলোডার পড়তে পারে না।</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>ড্রাইভ থেকে আপনার ফাইলগুলো অন্যত্র কপি করে ড্রাইভটি bigalloc ছাড়া নতুন করে ফরম্যাট করুন।</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>অন্য একটি ইনস্টলেশন %1-এ লিখছে। সেটি শেষ হওয়া পর্যন্ত অপেক্ষা করুন, তারপর এই ইনস্টলেশন আবার শুরু করুন।</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>অন্য একটি প্রোগ্রাম %1-এ লিখেই চলেছে। সেটিকে শেষ করতে দিন, তারপর ইনস্টলেশন আবার শুরু করুন।</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>এটি সাধারণ ফাইল নয়।</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>ইমেজের ডিফল্ট এন্ট্রি নিজস্ব বুটলোডারের একটি মডিউল চালায়, যেটি কম্পিউটারে যা পায় তার ভিত্তিতে অন্য একটি এন্ট্রি বেছে নেয়, আর কোন এন্ট্রি বেছে নেবে তা আগে থেকে বলা যায় না। অন্য একটি ইমেজ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 ইমেজে এমনভাবে সংকুচিত করে রাখা আছে যা এখানে এক্সট্র্যাক্ট করা যায় না। অন্য একটি ইমেজ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 ইমেজে সংকুচিত অবস্থায় রাখা আছে, এবং এর ডেটা ক্ষতিগ্রস্ত।</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>%1 সুরক্ষিত রাখতে এই প্রোগ্রাম যে প্রসেসটি চালু করেছিল, ড্রাইভে লেখার সময় সেটি থামিয়ে দেওয়া হয়েছে। ইনস্টলেশন আবার শুরু করুন।</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>এই ইনস্টলেশনের ফাইলগুলোর জন্য %2-এ %1 প্রয়োজন, যেখানে %3 খালি আছে।</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>ইনস্টলেশন শেষ হওয়ার আগেই থামিয়ে দেওয়া হয়েছে।</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>ইমেজের বুট মেনু %1-এর আকার 1 MiB-এর চেয়ে বেশি, তাই এটি পড়া হয়নি, আর ইমেজটি কী চালু করে তা বলা যায় না। অন্য একটি ইমেজ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 আগে থেকেই আছে। হার্ড ডিস্কে ইনস্টলেশন /boot-এর কোনো ফাইল প্রতিস্থাপন করে না: এটি অন্য কোথাও সরিয়ে নিন, অথবা স্থায়ী স্টোরেজ ছাড়াই ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1-এর FAT ফাইল সিস্টেম তার পার্টিশনে যত জায়গা আছে তার চেয়ে বেশি জায়গা দাবি করে।</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1-এর FAT16 ফাইল সিস্টেমে বুটলোডার FAT16 হিসেবে যতগুলো ক্লাস্টার পড়ে, তার চেয়ে বেশি ক্লাস্টার আছে।</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 ফাইলটি %2-এর ফাইল সিস্টেমের জন্য খুব বড়; এই ফাইল সিস্টেমে সর্বোচ্চ %3 আকারের ফাইল রাখা যায়।</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>এই ইনস্টলেশনের ফাইলগুলোর জন্য %2-এ %1টি নতুন ফাইল ও ডিরেক্টরি প্রয়োজন, যেখানে %3টির জায়গা আছে।</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>এই ইনস্টলেশনের ফাইলগুলোর জন্য %2-এর মূল ডিরেক্টরিতে %1টি এন্ট্রি প্রয়োজন, যেখানে %3টি খালি আছে।</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 আগে থেকেই আছে, যদিও সেখানে %2-এর এমন কোনো ইনস্টলেশন নেই যা এটি লিখে থাকতে পারে। এটি অন্য কোথাও সরিয়ে নিন, এবং ইনস্টলেশন আবার শুরু করুন।</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>সমর্থিত ডিস্ট্রিবিউশনের তালিকা থেকে নির্বাচন করুন</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>ডিস্ট্রিবিউশন(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>ডিস্ট্রিবিউশনের সংস্করণ নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>লোড করার জন্য ডিস্ক ইমেজ ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ডিস্ক ইমেজ(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>লোড করার জন্য কার্নেল ও initrd নিজে উল্লেখ করুন</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>স্বনির্ধারিত(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ডিস্ক ইমেজের ধরন নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>লোড করার জন্য কার্নেল ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>কার্নেল(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>কার্নেলে পাঠানোর প্যারামিটার ও অপশন উল্লেখ করুন</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>অপশন(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>লোড করার জন্য ফ্লপি/হার্ড ডিস্ক ইমেজ অথবা সিডি ইমেজ (ISO) ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>কার্নেল ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>লোড করার জন্য initrd ফাইল উল্লেখ করুন</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ডিস্ক ইমেজ ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg অথবা isolinux.cfg ফাইল নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>ব্যবহারকারীর যেসব ফাইল রিবুটের পরও থেকে যাবে, সেগুলোর জন্য বরাদ্দ জায়গা। শুধু Ubuntu ও এর ওপর ভিত্তি করে তৈরি ডিস্ট্রিবিউশনের LiveUSB-তে কাজ করে। মান ড্রাইভের ধারণক্ষমতার বেশি হলে যতটা জায়গা খালি আছে তার পুরোটাই ব্যবহার করা হবে।</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>রিবুটের পরও ফাইল রাখার জায়গা (শুধু Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>ইনস্টলেশনের গন্তব্যের ধরন নির্বাচন করুন</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>ধরন(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>যে ড্রাইভে ইনস্টল করবেন সেটি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ড্রাইভ(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ফাইল ডাউনলোড</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ফাইল এক্সট্র্যাক্ট ও কপি</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. বুটলোডার ইনস্টল</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. ইনস্টলেশন সম্পন্ন</translation>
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
        <translation>root হিসেবে চালাতে হবে</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 অবশ্যই root হিসেবে চালাতে হবে। এটি বন্ধ করে নিচের যেকোনো একটি কমান্ড দিয়ে আবার চালান:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;অথবা:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 আনইনস্টলার</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 বর্তমানে ইনস্টল করা আছে। বিদ্যমান সংস্করণটি অপসারণ করবেন?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>আনইনস্টল সম্পন্ন</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 আনইনস্টল করা হয়েছে।</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 পুরোপুরি অপসারণ করা যায়নি। আরেকবার চেষ্টা করতে এটি আবার চালু করুন।</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>ইনস্টলেশন অপসারণ না করে %1 ব্যবহার করতে %2 ফাইলটি মুছে ফেলুন।</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>ইনস্টল করা ফাইলগুলো /boot-এ পাওয়া যায়নি। /boot আলাদা পার্টিশন হলে সেটি মাউন্ট করে %1 আবার চালু করুন।</translation>
    </message>
</context>
</TS>
