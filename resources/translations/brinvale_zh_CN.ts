<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>打开磁盘镜像文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>软盘</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>打开内核文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>打开 initrd 文件</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>打开引导程序配置文件</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>请插入 U 盘</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>未找到 U 盘。如果已经插入，请尝试将其重新格式化为 FAT32。</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 未挂载</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>必须先将 U 盘 %1 挂载到某个挂载点。重新插拔 U 盘后，大多数发行版会自动挂载。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>请选择发行版</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>必须选择要加载的发行版。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>请选择磁盘镜像文件</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>必须选择要加载的磁盘镜像文件。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>请选择内核和/或 initrd 文件</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>必须选择要加载的内核和/或 initrd 文件。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>未找到磁盘镜像文件</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>指定的磁盘镜像文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>未找到内核文件</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>指定的内核文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>未找到 initrd 文件</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>指定的 initrd 文件 %1 不存在。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已下载：&lt;/b&gt;%1，共 %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;已复制：&lt;/b&gt;%1，共 %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>（进行中）</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>（已完成）</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>文件 %1 已存在。点击“全是”将覆盖且不再询问，点击“是”将逐个确认覆盖，点击“否”将保留现有版本。如不确定，请点击“全是”。</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 空间不足，是否中止安装？</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>目录 %1 空间不足。点击“是”将中止安装，点击“否”将忽略此错误并尝试继续安装，点击“全否”将忽略所有空间不足的错误。</translation>
    </message>
    <message>
        <source>either</source>
        <translation>任一</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB 持久存储</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>未找到 %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>未找到 %1。使用%2安装模式时需要此程序。
请安装“%3”软件包或您的发行版中对应的软件包。</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== 选择版本 ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>欢迎使用 Live 启动盘制作工具 &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;。使用方法：&lt;ol&gt;&lt;li&gt;从上方列表中选择要下载的发行版和版本，或在下方手动指定要加载的文件。&lt;/li&gt;&lt;li&gt;选择安装类型，然后点击“确定”开始安装。&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== 选择发行版 ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;正在解压 ISO 压缩文件：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>正在提取引导程序配置</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>正在 %1 中查找内核文件</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>正在 %1 中查找 initrd 文件</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>正在从 %1 复制内核文件</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>正在从 %1 复制 initrd 文件</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>磁盘镜像 %1 含有不安全的文件名：%2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>无法读取磁盘镜像 %1。</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>正在提取文件，请稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;归档文件：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;来源：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;目标：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;已提取：&lt;/b&gt;0 个文件，共 %1 个</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;来源：&lt;/b&gt;%1（%2）</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;目标：&lt;/b&gt;%1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;已提取：&lt;/b&gt;%1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>正在设置持久存储</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>无法格式化持久存储文件 %1。</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>正在同步文件系统</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>重启后，请选择 Brinvale 菜单项来启动。%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>重启后，请在 BIOS 启动菜单中选择从 USB 启动。%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>此计算机不是通过 GRUB 启动的：%1 不存在。</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>正在配置 %1 上的 grub2</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>正在配置 %1 上的 grub</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>无法将分区 %1 标记为活动分区。</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 使用的是 GPT 分区表，但需要 MBR 分区表。</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>无法将引导代码写入 %1。</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>正在将 extlinux 安装到 %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>无法在 %1 上安装引导程序。</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>正在将 syslinux 安装到 %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>正在下载文件，请稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;来源：&lt;/b&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;目标：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;已下载：&lt;/b&gt;0 字节</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>文件太小：%1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>正在 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; 中搜索</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; 中有 %1/%2 项匹配</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>启动菜单中没有任何一项的内核位于 %1 上。</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>以下文件无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>从 %3 下载 %1 %2 失败。请尝试直接从网站下载 ISO 文件，再通过“磁盘镜像”选项指定该文件。</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>无法将 %1 复制到 %2。</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>正在复制文件，请稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;已复制：&lt;/b&gt;0 字节</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>由于 %1 空间不足，安装已中止。</translation>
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
        <translation>镜像可能不完整、已损坏或已加密。请重新下载，或选择其他镜像。</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 位于运行当前系统的磁盘上。请选择其他驱动器。</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>请选择其他驱动器，或先将此驱动器中的文件复制到别处，再为其重新创建 MBR 分区表和 FAT32 分区。</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 使用的是 %2 文件系统，但需要 FAT32、ext2、ext3 或 ext4。</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>所有镜像站都没有匹配的文件。</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>此条目没有已知的服务器。</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>服务器发送的是网页，而不是文件。</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 在安装过程中被卸载。请重新挂载，然后从头开始安装。</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 是管道或设备，无法作为文件读取。请选择一个文件。</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>启动选项 %1 需要一个值。</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>启动选项 %1 不接受值“%2”。</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>请给出以下值之一：%1。</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>未知的启动选项值</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>启动选项 action=listdistros 会列出所有可用的值。</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>请将其放在启动选项 distribution 之后。</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>请给出引导程序配置文件的路径。</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>无法读取启动选项 %2 中的文件 %1。</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>请给出一个分区，例如 /dev/sdb1。</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>请给出 0 到 %1 之间的整数（单位为 MB）。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>该镜像的默认启动项通过其自带引导程序的模块启动 multiboot 内核（如 Xen），无法从该驱动器以这种方式启动。请选择其他镜像。</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB 菜单 %1 是一个链接，其目标 %2 不存在。请挂载包含该目标的文件系统，然后重新开始安装。</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>没有可添加启动项的 GRUB 菜单：%1 和 %2 都不存在。</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 所在的 %2 不是普通磁盘分区。不支持 LVM、RAID 和加密卷。</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot 中有 %1 先前安装的文件，但用于标记该安装的文件 %2 已缺失。若要先移除该安装，请将“[General]”和“Location=/”这两行写入 %2，然后再次启动 %1。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1 上的 FAT 文件系统的扇区大小为 %2 字节，但引导程序需要与驱动器一致的 %3 字节扇区。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>请将驱动器中的文件复制到别处，然后使用默认设置重新格式化该驱动器。</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1 上的 FAT32 文件系统的簇数少于引导程序所需的数量。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>请将驱动器中的文件复制到别处，然后将其重新格式化为 FAT16，或格式化为簇更小的 FAT32。</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1 上的文件系统使用了 bigalloc，引导程序无法读取。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>请将驱动器中的文件复制到别处，然后在不启用 bigalloc 的情况下重新格式化该驱动器。</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>另一个安装任务正在写入 %1。请等待其结束，然后重新开始本次安装。</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>另一个程序仍在持续写入 %1。请等它完成，然后重新开始安装。</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>该镜像的默认启动项会运行其自带引导程序的一个模块，该模块根据在计算机上找到的内容选择另一个启动项，无法预先得知它会选择哪一项。请选择其他镜像。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 在镜像中以此处无法解压的方式压缩存储。请选择其他镜像。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 在镜像中以压缩方式存储，且其数据已损坏。</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>本程序为保护 %1 而启动的一个进程在写入驱动器期间被终止。请重新开始安装。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>本次安装的文件需要在 %2 上占用 %1，但其可用空间为 %3。</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>安装在完成之前已被终止。</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>该镜像的启动菜单 %1 大于 1 MiB，因此未被读取，无法得知该镜像会启动什么。请选择其他镜像。</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 已存在。硬盘安装不会替换 /boot 中的任何文件：请将其移到别处，或在不使用持久存储的情况下安装。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1 上的 FAT 文件系统声明的空间大于其分区的实际大小。</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1 上的 FAT16 文件系统的簇数多于引导程序按 FAT16 所能读取的数量。</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 对于 %2 上的文件系统来说太大，该文件系统只能容纳最大 %3 的文件。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>本次安装的文件需要在 %2 上新建 %1 个文件和目录，但其只能容纳 %3 个。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>本次安装的文件需要在 %2 的顶层目录中占用 %1 个条目，但其只有 %3 个空闲条目。</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 已存在，但此处并没有可能写入它的 %2 安装。请将其移到别处，然后重新开始安装。</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>从支持的发行版列表中选择</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>发行版(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>选择发行版的版本</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>指定要加载的磁盘镜像文件</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>磁盘镜像(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>手动指定要加载的内核和 initrd</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>自定义(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>选择磁盘镜像类型</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>指定要加载的内核文件</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>内核(&amp;K)：</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>指定要传递给内核的参数和选项</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>选项(&amp;O)：</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>指定要加载的软盘/硬盘镜像或光盘镜像（ISO）文件</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>选择内核文件</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>指定要加载的 initrd 文件</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R)：</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>选择磁盘镜像文件</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>选择 initrd 文件</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>选择 syslinux.cfg 或 isolinux.cfg 文件</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>为用户文件预留的空间，这些文件在重启后仍会保留。仅适用于 Ubuntu 及其衍生版的 LiveUSB。如果数值超出驱动器容量，将使用全部可用空间。</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>用于重启后保留文件的空间（仅限 Ubuntu）：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>选择安装目标的类型</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>类型(&amp;T)：</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>选择要安装到的目标驱动器</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>驱动器(&amp;V)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. 下载文件</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. 提取并复制文件</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. 安装引导程序</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. 安装完成</translation>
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
        <translation>必须以 root 身份运行</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 必须以 root 身份运行。请关闭程序，然后用以下任一命令重新运行：&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;或：&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 卸载程序</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>当前已安装 %1。是否移除现有版本？</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>卸载完成</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 已卸载。</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>未能完全移除 %1。请再次启动程序重试。</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>若要在不移除已安装内容的情况下使用 %1，请删除文件 %2。</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>在 /boot 中未找到已安装的文件。如果 /boot 是独立分区，请先挂载，然后再次启动 %1。</translation>
    </message>
</context>
</TS>
