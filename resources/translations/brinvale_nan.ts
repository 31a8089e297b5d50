<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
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
        <translation>拍開磁碟映像檔</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有的檔案</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>軟碟</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>拍開核心檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有的檔案 (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>拍開 initrd 檔案</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>拍開開機程式的設定檔</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>請共 USB 隨身碟插入去</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>揣無 USB 隨身碟。你若是已經插入去矣，請共伊重格式化做 FAT32 試看覓。</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 猶未掛載</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>你愛先共 USB 隨身碟 %1 掛載去掛載點。共隨身碟挽起來閣插入去，大部份的發行版就會家己掛載。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>請揀一个發行版</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>你愛揀一个欲載入的發行版。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>請揀一个磁碟映像檔</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>你愛揀一个欲載入的磁碟映像檔。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>請揀核心佮/抑是 initrd 檔案</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>你愛揀欲載入的核心檔案抑是 initrd 檔案，兩項攏揀嘛會使。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>揣無磁碟映像檔</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>你指定的磁碟映像檔 %1 無佇咧。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>揣無核心檔案</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>你指定的核心檔案 %1 無佇咧。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>揣無 initrd 檔案</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>你指定的 initrd 檔案 %1 無佇咧。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已經下載：&lt;/b&gt;%1，攏總 %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已經複製：&lt;/b&gt;%1，攏總 %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>（當咧做）</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>（做好矣）</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 已經有矣，敢欲共崁過？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>檔案 %1 已經有矣。揤「全部攏是」（Yes to All）會共伊崁過，後壁袂閣問；揤「是」（Yes）會一个一个問了才崁過；揤「毋是」（No）會留你原本的版本。若毋知欲揀佗一个，請揤「全部攏是」。</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 的空間無夠矣，敢欲停止安裝？</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>目錄 %1 的空間無夠矣。揤「是」（Yes）會停止安裝；揤「毋是」（No）就無管這个錯誤，繼續安裝看覓；揤「全部攏毋是」（No to All）就所有空間無夠的錯誤攏無管。</translation>
    </message>
    <message>
        <source>either</source>
        <translation>任何一種</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB 永久保存</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>揣無 %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>揣無 %1。欲用%2模式安裝，就愛有這个程式。
請安裝「%3」套件，抑是你的發行版內底仝款功能的套件。</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== 揀版本 ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>歡迎使用 &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;，這是做 Live 開機碟的家私。按怎用：&lt;ol&gt;&lt;li&gt;對頂懸的清單揀欲下載的發行版佮版本，抑是佇下跤家己指定欲載入的檔案。&lt;/li&gt;&lt;li&gt;揀安裝的類型，才閣揤「確定」開始安裝。&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== 揀發行版 ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB 隨身碟</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>硬碟</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;當咧敨開壓縮的 ISO 檔：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>當咧共開機程式的設定提出來</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>當咧揣 %1 內底的核心檔案</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>當咧揣 %1 內底的 initrd 檔案</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>當咧對 %1 複製核心檔案</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>當咧對 %1 複製 initrd 檔案</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>磁碟映像檔 %1 內底有一个檔名無安全：%2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>無法度讀磁碟映像檔 %1。</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>當咧敨開檔案，請小等一下...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;壓縮檔：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;來源：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;目的地：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;已經敨開：&lt;/b&gt;0 个檔案，攏總 %1 个</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;來源：&lt;/b&gt;%1（%2）</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;目的地：&lt;/b&gt;%1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;已經敨開：&lt;/b&gt;%1 个檔案，攏總 %2 个</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>當咧設定永久保存的空間</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>無法度共永久保存檔 %1 格式化。</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>當咧同步檔案系統</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>重開機了後，請揀選單內底的 Brinvale 來開機。%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>重開機了後，請佇 BIOS 開機選單內底揀用 USB 開機。%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>這台電腦毋是用 GRUB 開機的：%1 無佇咧。</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>當咧設定 %1 頂懸的 grub2</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>當咧設定 %1 頂懸的 grub</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>無法度共分割區 %1 標做會當開機的分割區。</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 的分割表是 GPT，毋過愛用 MBR 分割表才會使。</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>無法度共開機碼寫入去 %1。</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>當咧共 extlinux 安裝去 %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>無法度佇 %1 安裝開機程式。</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>當咧共 syslinux 安裝去 %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>當咧下載檔案，請小等一下...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;來源：&lt;/b&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;目的地：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;已經下載：&lt;/b&gt;0 位元組</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>檔案傷細：%1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>當咧佇 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; 內底揣</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; 內底有 %1/%2 項對同</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>開機選單內底，無半个項目的核心是囥佇 %1。</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>遮的檔案無法度寫入去 %1：%2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>對 %3 下載 %1 %2 無成功。請直接去網站下載 ISO 檔，才閣用「磁碟映像檔」選項共伊指定看覓。</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>無法度共 %1 複製去 %2。</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>當咧複製檔案，請小等一下...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;已經複製：&lt;/b&gt;0 位元組</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>無法度讀 %1。</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>無法度寫入 %1。</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>無法度共 %1 提掉。</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>因為 %1 的空間無夠，安裝已經停止矣。</translation>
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
        <translation>這个映像檔可能無完整、歹去，抑是有加密。請閣下載一擺，抑是揀別个。</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 佇這个系統當咧運作的磁碟頂懸。請揀別个磁碟。</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>請揀別个磁碟，抑是先共這个磁碟內底的檔案複製去別位，才用 MBR 分割表佮 FAT32 分割區共伊重設定。</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 的檔案系統是 %2，毋過愛用 FAT32、ext2、ext3 抑是 ext4 才會使。</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>無半个鏡像站有符合的檔案。</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>毋知影這个項目有佗一台伺服器通用。</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>伺服器送來的是網頁，毋是檔案。</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 佇安裝的時陣予人取消掛載矣。請閣共伊掛載一擺，才對頭開始安裝。</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>毋是檔案</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 是管道抑是裝置，袂當共伊當做檔案來讀。請揀一个檔案。</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>啟動選項 %1 愛有一个值。</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>啟動選項 %1 無接受「%2」這个值。</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>請指定下面其中一个值：%1。</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>認袂出來的啟動選項值</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>啟動選項 action=listdistros 會共所有會使用的值列出來。</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>請共伊囥佇啟動選項 distribution 的後壁。</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>請指定一个開機設定檔的路徑。</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>無法度讀啟動選項 %2 的檔案 %1。</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>請指定一个分割區，親像 /dev/sdb1。</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>請指定 0 到 %1 之間的整數，單位是 MB。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>這个映像檔的預設項目，是用映像檔家己的開機程式的模組，來啟動 Xen 這款的 multiboot 核心，這款項目無法度對磁碟開機。請揀別个映像檔。</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB 選單 %1 是連去 %2 的連結，毋過連結的目標無佇咧。請共囥目標的檔案系統掛載起來，才閣對頭開始安裝。</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>無 GRUB 選單通加項目：%1 佮 %2 攏無佇咧。</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 佇 %2 頂懸，毋過彼毋是普通的磁碟分割區。LVM、RAID 佮加密的磁碟區攏無支援。</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot 內底有較早安裝 %1 留落來的檔案，毋過標示彼擺安裝的檔案 %2 無去矣。若欲先共彼擺安裝提掉，請佇 %2 內底寫「[General]」佮「Location=/」這兩逝，才重開 %1。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1 的 FAT 檔案系統，磁區是 %2 位元組，毋過開機程式愛佮磁碟仝款，磁區愛 %3 位元組才會使。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>請先共磁碟內底你的檔案複製去別位，才用一般的設定共伊重格式化。</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1 的 FAT32 檔案系統，叢集的數量比開機程式需要的較少。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>請先共磁碟內底你的檔案複製去別位，才共伊重格式化做 FAT16，抑是叢集較細的 FAT32。</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1 的檔案系統有用 bigalloc，毋過開機程式袂曉讀。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>請先共磁碟內底你的檔案複製去別位，才共伊重格式化，莫用 bigalloc。</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>另外一个安裝當咧寫入 %1。請等伊做完，才閣重新開始這擺的安裝。</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>有另外一个程式一直咧寫入 %1。請予伊做完，才閣對頭開始安裝。</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>這毋是普通的檔案。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>這个映像檔的預設項目，會執行映像檔家己的開機程式的一个模組，這个模組會照佇電腦頂懸揣著的物件來揀別个項目，伊會揀佗一个項目，事先無法度知影。請揀別个映像檔。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 佇映像檔內底是壓縮囥咧，毋過壓縮的方式佇遮無法度敨開。請揀別个映像檔。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 佇映像檔內底是壓縮囥咧，毋過伊的資料歹去矣。</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>這个程式為著保護 %1 所啟動的一个程序，佇寫入磁碟的時陣予人停掉矣。請閣對頭開始安裝。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>這擺安裝的檔案佇 %2 愛 %1，毋過遐的空間干焦賰 %3。</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>安裝佇猶未完成進前就予人停掉矣。</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>這个映像檔的開機選單 %1 超過 1 MiB，所以無讀，嘛無法度知影映像檔會啟動啥物。請揀別个映像檔。</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 已經有矣。安裝佇硬碟的時陣，/boot 內底的檔案攏袂予人換掉：請共伊徙去別位，抑是莫用永久保存來安裝。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1 的 FAT 檔案系統講伊佔的空間，比伊的分割區閣較大。</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1 的 FAT16 檔案系統，叢集的數量比開機程式當做 FAT16 會當讀的較濟。</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 傷大矣：%2 的檔案系統干焦會當囥 %3 以下的檔案。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>這擺安裝的檔案佇 %2 愛新增 %1 个檔案佮目錄，毋過遐干焦囥會落 %3 个。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>這擺安裝的檔案佇 %2 的上頂層目錄愛 %1 个項目，毋過遐干焦賰 %3 个。</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 已經有矣，毋過遐並無會當共伊寫入去的 %2 安裝。請共伊徙去別位，才閣對頭開始安裝。</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>對有支援的發行版清單內底揀</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>發行版(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>揀發行版的版本</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>指定欲載入的磁碟映像檔</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>磁碟映像檔(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>家己指定欲載入的核心佮 initrd</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>家己設定(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>揀磁碟映像檔的類型</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>指定欲載入的核心檔案</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>核心(&amp;K)：</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>指定欲傳予核心的參數佮選項</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>選項(&amp;O)：</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>指定欲載入的軟碟/硬碟映像檔，抑是光碟映像檔（ISO）</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>揀核心檔案</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>指定欲載入的 initrd 檔案</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R)：</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>揀磁碟映像檔</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>揀 initrd 檔案</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>揀 syslinux.cfg 抑是 isolinux.cfg 檔案</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>留予使用者囥檔案的空間，遮的檔案重開機了後袂無去。干焦 Ubuntu 佮伊的衍生版的 LiveUSB 才會用得。數字若超過磁碟的容量，就會共賰的空間攏提來用。</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>重開機了後留檔案的空間（干焦 Ubuntu）：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>揀安裝目標的類型</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>類型(&amp;T)：</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>揀欲安裝去佗一个磁碟</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>磁碟(&amp;V)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. 下載檔案</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. 敨開佮複製檔案</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. 安裝開機程式</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. 安裝好勢</translation>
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
        <translation>愛用 root 身份執行</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 一定愛用 root 身份執行。請共伊關起來，才閣用下跤其中一个指令重執行：&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;抑是：&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 移除程式</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>這馬已經有安裝 %1。敢欲共原本的版本提掉？</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>移除好勢矣</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 已經提掉矣。</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>無法度共 %1 完全提掉。請重開這个程式，閣試一擺。</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>若是欲用 %1 閣無愛共安裝的物件提掉，請共檔案 %2 刣掉。</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>佇 /boot 內底揣無安裝的檔案。若是 /boot 是獨立的分割區，請先共伊掛載，才重開 %1。</translation>
    </message>
</context>
</TS>
