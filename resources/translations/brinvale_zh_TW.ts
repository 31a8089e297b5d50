<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>開啟磁碟映像檔</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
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
        <translation>開啟核心檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>開啟 initrd 檔案</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>開啟開機載入程式設定檔</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>請插入 USB 隨身碟</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>找不到 USB 隨身碟。若您已插入隨身碟，請試著將它重新格式化為 FAT32。</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 尚未掛載</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>您必須先將 USB 隨身碟 %1 掛載至掛載點。只要拔除隨身碟再重新插入，多數發行版就會自動掛載。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>請選擇發行版</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>您必須選擇要載入的發行版。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>請選擇磁碟映像檔</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>您必須選擇要載入的磁碟映像檔。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>請選擇核心及/或 initrd 檔案</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>您必須選擇要載入的核心及/或 initrd 檔案。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>找不到磁碟映像檔</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>指定的磁碟映像檔 %1 不存在。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>找不到核心檔案</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>指定的核心檔案 %1 不存在。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>找不到 initrd 檔案</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>指定的 initrd 檔案 %1 不存在。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已下載：&lt;/b&gt;%1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已複製：&lt;/b&gt;%1 / %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>（進行中）</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>（完成）</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 已存在，要覆寫嗎？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>檔案 %1 已存在。按「全部皆是」會覆寫且不再詢問，按「是」可逐一決定是否覆寫，按「否」則保留現有的版本。若不確定，請按「全部皆是」。</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 空間不足，要中止安裝嗎？</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>目錄 %1 的空間不足。按「是」會中止安裝，按「否」會忽略這個錯誤並嘗試繼續安裝，按「全部皆否」則忽略所有空間不足的錯誤。</translation>
    </message>
    <message>
        <source>either</source>
        <translation>任一種</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB 持續性儲存</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>找不到 %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>找不到 %1。以%2模式安裝時需要這個程式。
請安裝「%3」套件，或您的發行版中同等的套件。</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== 選擇版本 ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>歡迎使用 Live 開機碟製作工具 &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;。使用方式：&lt;ol&gt;&lt;li&gt;從上方清單選擇要下載的發行版與版本，或在下方自行指定要載入的檔案。&lt;/li&gt;&lt;li&gt;選擇安裝類型，再按「確定」開始安裝。&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== 選擇發行版 ==</translation>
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
        <translation>&lt;b&gt;正在解開壓縮的 ISO 檔：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>正在取出開機載入程式的設定</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>正在 %1 中尋找核心檔案</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>正在 %1 中尋找 initrd 檔案</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>正在從 %1 複製核心檔案</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>正在從 %1 複製 initrd 檔案</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>磁碟映像檔 %1 內含不安全的檔名：%2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>無法讀取磁碟映像檔 %1。</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>正在解開檔案，請稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;封存檔：&lt;/b&gt;%1</translation>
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
        <translation>&lt;b&gt;已解開：&lt;/b&gt;0 / %1 個檔案</translation>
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
        <translation>&lt;b&gt;已解開：&lt;/b&gt;%1 / %2 個檔案</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>正在設定持續性儲存空間</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>無法格式化持續性儲存檔 %1。</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>正在同步檔案系統</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>重新開機後，請選擇選單中的 Brinvale 項目來開機。%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>重新開機後，請在 BIOS 開機選單中選擇 USB 開機選項。%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>這部電腦並非以 GRUB 開機：%1 不存在。</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>正在設定 %1 上的 grub2</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>正在設定 %1 上的 grub</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>無法將分割區 %1 標示為使用中（可開機）。</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 採用 GPT 分割表，但需要的是 MBR 分割表。</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>無法將開機程式碼寫入 %1。</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>正在安裝 extlinux 至 %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>無法在 %1 上安裝開機載入程式。</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>正在安裝 syslinux 至 %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>正在下載檔案，請稍候...</translation>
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
        <translation>&lt;b&gt;已下載：&lt;/b&gt;0 位元組</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>檔案過小：%1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>正在搜尋 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; 中有 %1/%2 項相符</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>開機選單中沒有任何項目的核心位於 %1。</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>下列檔案無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>無法從 %3 下載 %1 %2。請試著直接從網站下載 ISO 檔，再透過「磁碟映像檔」選項指定。</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>無法將 %1 複製到 %2。</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>正在複製檔案，請稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;已複製：&lt;/b&gt;0 位元組</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>無法讀取 %1。</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>無法移除 %1。</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>%1 的空間不足，因此已中止安裝。</translation>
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
        <translation>映像檔可能不完整、已損毀或已加密。請重新下載，或選擇其他映像檔。</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 位於執行目前系統的磁碟上。請選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>請選擇其他磁碟機，或先將此磁碟機中的檔案複製到別處，再為它重新建立 MBR 分割表與 FAT32 分割區。</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 採用 %2 檔案系統，但需要的是 FAT32、ext2、ext3 或 ext4。</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>所有鏡像站都沒有相符的檔案。</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>此項目沒有已知的伺服器。</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>伺服器傳送的是網頁，而非檔案。</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 在安裝過程中被卸載。請重新掛載，再從頭開始安裝。</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>不是檔案</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 是管線或裝置，無法當作檔案讀取。請選擇檔案。</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>啟動選項 %1 需要一個值。</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>啟動選項 %1 不接受「%2」這個值。</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>請提供下列其中一個值：%1。</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>未知的啟動選項值</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>啟動選項 action=listdistros 會列出所有可用的值。</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>請將它放在啟動選項 distribution 之後。</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>請提供開機載入程式設定檔的路徑。</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>無法讀取啟動選項 %2 的檔案 %1。</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>請提供分割區，例如 /dev/sdb1。</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>請提供 0 到 %1 之間的整數（單位為 MB）。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>映像檔的預設項目透過其自身開機載入程式的模組啟動 multiboot 核心（例如 Xen），無法以這種方式從此磁碟機開機。請選擇其他映像檔。</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB 選單 %1 是一個連結，其目標 %2 不存在。請掛載存放該目標的檔案系統，再重新開始安裝。</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>沒有可加入項目的 GRUB 選單：%1 與 %2 都不存在。</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 位於 %2，但它不是一般的磁碟分割區。不支援 LVM、RAID 及加密的磁碟區。</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot 中有先前安裝 %1 時留下的檔案，但用來標示該安裝的檔案 %2 已遺失。若要先移除該安裝，請將「[General]」與「Location=/」這兩行寫入 %2，再重新啟動 %1。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1 上的 FAT 檔案系統磁區大小為 %2 位元組，但開機載入程式需要與磁碟機相同的 %3 位元組磁區。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>請將磁碟機中的檔案複製到別處，再以預設設定重新格式化磁碟機。</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1 上的 FAT32 檔案系統叢集數少於開機載入程式所需的數量。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>請將磁碟機中的檔案複製到別處，再將它重新格式化為 FAT16，或格式化為叢集較小的 FAT32。</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1 上的檔案系統使用了 bigalloc，開機載入程式無法讀取。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>請將磁碟機中的檔案複製到別處，再以不啟用 bigalloc 的方式重新格式化磁碟機。</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>另一項安裝作業正在寫入 %1。請等它結束，再重新開始這次安裝。</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>另一個程式持續寫入 %1。請等它完成，再重新開始安裝。</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>映像檔的預設項目會執行其自身開機載入程式的一個模組，該模組會依據在電腦上找到的內容選擇另一個項目，而無法事先得知它會選擇哪個項目。請選擇其他映像檔。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 在映像檔中以此處無法解壓縮的方式壓縮儲存。請選擇其他映像檔。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 在映像檔中以壓縮方式儲存，且其資料已損毀。</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>本程式為保護 %1 而啟動的一個處理程序，在寫入磁碟機期間遭到停止。請重新開始安裝。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>這次安裝的檔案需要在 %2 上佔用 %1，但其可用空間為 %3。</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>安裝在完成之前遭到停止。</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>映像檔的開機選單 %1 大於 1 MiB，因此未被讀取，無法得知映像檔會啟動什麼。請選擇其他映像檔。</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 已存在。硬碟安裝不會取代 /boot 中的任何檔案：請將它移到其他位置，或在不使用持續性儲存空間的情況下安裝。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1 上的 FAT 檔案系統宣稱的空間大於其分割區的實際大小。</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1 上的 FAT16 檔案系統叢集數多於開機載入程式以 FAT16 所能讀取的數量。</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 對 %2 上的檔案系統而言太大，該檔案系統只能容納最大 %3 的檔案。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>這次安裝的檔案需要在 %2 上建立 %1 個新的檔案和目錄，但其只能容納 %3 個。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>這次安裝的檔案需要在 %2 的最上層目錄中佔用 %1 個項目，但其只剩 %3 個可用。</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 已存在，但這裡並沒有可能寫入它的 %2 安裝。請將它移到其他位置，再重新開始安裝。</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>從支援的發行版清單中選擇</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>發行版(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>選擇發行版的版本</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>指定要載入的磁碟映像檔</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>磁碟映像檔(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>自行指定要載入的核心與 initrd</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>自訂(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>選擇磁碟映像檔的類型</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>指定要載入的核心檔案</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>核心(&amp;K)：</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>指定要傳給核心的參數與選項</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>選項(&amp;O)：</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>指定要載入的軟碟/硬碟映像檔或光碟映像檔（ISO）</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>選擇核心檔案</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>指定要載入的 initrd 檔案</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R)：</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>選擇磁碟映像檔</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>選擇 initrd 檔案</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>選擇 syslinux.cfg 或 isolinux.cfg 檔案</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>保留給使用者檔案的空間，這些檔案在重新開機後不會消失。僅適用於 Ubuntu 及其衍生版本的 LiveUSB。若數值超過磁碟容量，則會使用最大的可用空間。</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>重新開機後保留檔案用的空間（僅限 Ubuntu）：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>選擇安裝目標的類型</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>類型(&amp;T)：</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>選擇要安裝到哪個磁碟機</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>磁碟機(&amp;V)：</translation>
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
        <translation>結束</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. 下載檔案</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. 解開並複製檔案</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. 安裝開機載入程式</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. 安裝完成</translation>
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
        <translation>必須以 root 身分執行</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 必須以 root 身分執行。請關閉程式，再以下列任一指令重新執行：&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;或：&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 解除安裝程式</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>目前已安裝 %1。要移除現有的版本嗎？</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>解除安裝完成</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>已解除安裝 %1。</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>無法完整移除 %1。請重新啟動程式再試一次。</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>若要使用 %1 而不移除已安裝的內容，請刪除檔案 %2。</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>在 /boot 中找不到已安裝的檔案。若 /boot 是獨立的分割區，請先掛載，再重新啟動 %1。</translation>
    </message>
</context>
</TS>
