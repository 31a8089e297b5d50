<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>ディスクイメージファイルを開く</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>フロッピー</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>カーネルファイルを開く</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>initrd ファイルを開く</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>ブートローダーの設定ファイルを開く</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>USB メモリを接続してください</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>USB メモリが見つかりませんでした。すでに接続している場合は、FAT32 でフォーマットし直してみてください。</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 はマウントされていません</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>先に USB ドライブ %1 をマウントポイントにマウントしてください。多くのディストリビューションでは、USB ドライブを挿し直すと自動的にマウントされます。</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>ディストリビューションの選択</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>読み込むディストリビューションを選択してください。</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>ディスクイメージファイルの選択</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>読み込むディスクイメージファイルを選択してください。</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>カーネルまたは initrd ファイルの選択</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>読み込むカーネルファイルと initrd ファイルの一方または両方を選択してください。</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>ディスクイメージファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>指定されたディスクイメージファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>カーネルファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>指定されたカーネルファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>initrd ファイルが見つかりません</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>指定された initrd ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;ダウンロード済み:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;コピー済み:&lt;/b&gt; %1 / %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(実行中)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(完了)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 はすでに存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>ファイル %1 はすでに存在します。上書きして以後の確認を省くには「全てはい」を、ファイルごとに確認して上書きするには「はい」を、既存のファイルを残すには「いいえ」を押してください。わからない場合は「全てはい」を押してください。</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 に空き容量がありません。インストールを中止しますか？</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>ディレクトリ %1 に空き容量がありません。インストールを中止するには「はい」を、このエラーを無視して続行を試みるには「いいえ」を、容量不足のエラーをすべて無視するには「全ていいえ」を押してください。</translation>
    </message>
    <message>
        <source>either</source>
        <translation>どちらのインストールモードでも</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>LiveUSB の永続化インストールモードで</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>%1 が見つかりません。%2必要です。
&quot;%3&quot; パッケージか、お使いのディストリビューションでそれに相当するものをインストールしてください。</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== バージョンを選択 ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>ライブドライブ作成ツール &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt; へようこそ。使い方:&lt;ol&gt;&lt;li&gt;ダウンロードするディストリビューションとバージョンを上の一覧から選ぶか、読み込むファイルを下で指定します。&lt;/li&gt;&lt;li&gt;インストールの種類を選び、OK を押してインストールを開始します。&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== ディストリビューションを選択 ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>USB ドライブ</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>ハードディスク</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;圧縮された ISO を展開中:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>ブートローダーの設定を展開しています</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>%1 内のカーネルファイルを探しています</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>%1 内の initrd ファイルを探しています</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>%1 からカーネルファイルをコピーしています</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>%1 から initrd ファイルをコピーしています</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>ディスクイメージ %1 に安全でないファイル名が含まれています: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>ディスクイメージ %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>ファイルを展開しています。お待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;アーカイブ:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;転送元:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;保存先:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;展開済み:&lt;/b&gt; 0 / %1 ファイル</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;転送元:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;保存先:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;展開済み:&lt;/b&gt; %1 / %2 ファイル</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>永続化領域を設定しています</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>永続化ファイル %1 をフォーマットできませんでした。</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>ファイルシステムを同期しています</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>再起動後、メニューから Brinvale の項目を選んで起動してください。%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>再起動後、BIOS のブートメニューで USB からの起動を選んでください。%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>このコンピューターの起動には GRUB が使われていません。%1 が存在しません。</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>%1 の grub2 を設定しています</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>%1 の grub を設定しています</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>パーティション %1 をアクティブに設定できませんでした。</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 のパーティションテーブルは GPT ですが、MBR のパーティションテーブルが必要です。</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>%1 にブートコードを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>%1 に extlinux をインストールしています</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>%1 にブートローダーをインストールできませんでした。</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>%1 に syslinux をインストールしています</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>ファイルをダウンロードしています。お待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;転送元:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;保存先:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;ダウンロード済み:&lt;/b&gt; 0 バイト</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>ファイルが小さすぎます: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; を検索しています</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; で %1/%2 件が一致</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>ブートメニューには、カーネルが %1 上にある項目がありません。</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>次のファイルを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>%3 から %1 %2 をダウンロードできませんでした。ウェブサイトから ISO ファイルを直接ダウンロードし、「ディスクイメージ」で指定してみてください。</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1 を %2 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>ファイルをコピーしています。お待ちください...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;コピー済み:&lt;/b&gt; 0 バイト</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>%1 に空き容量がないため、インストールを中止しました。</translation>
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
        <translation>イメージが不完全か、破損しているか、暗号化されている可能性があります。もう一度ダウンロードするか、別のイメージを選択してください。</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 は、このシステムが動作しているディスク上にあります。別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>別のドライブを選択するか、このドライブのファイルを別の場所にコピーしてから、MBR のパーティションテーブルと FAT32 のパーティションを作成し直してください。</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 のファイルシステムは %2 ですが、FAT32、ext2、ext3、ext4 のいずれかが必要です。</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>どのミラーにも該当するファイルがありません。</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>この項目には既知のサーバーがありません。</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>サーバーがファイルではなくウェブページを送信しました。</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>インストール中に %1 がアンマウントされました。もう一度マウントして、インストールを最初からやり直してください。</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 はパイプまたはデバイスであり、ファイルとして読み込むことはできません。ファイルを選択してください。</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>起動オプション %1 には値が必要です。</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>起動オプション %1 に値「%2」は指定できません。</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>次のいずれかを指定してください: %1。</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>起動オプションの値が不明です</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>起動オプション action=listdistros で、指定できる値の一覧を表示できます。</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>起動オプション distribution の後に指定してください。</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>ブート設定ファイルのパスを指定してください。</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>起動オプション %2 のファイル %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>/dev/sdb1 のようにパーティションを指定してください。</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>0 から %1 までの整数を MB 単位で指定してください。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>このイメージのデフォルトの項目は、イメージ自身のブートローダーのモジュールを介して Xen などのマルチブートカーネルを起動するため、ドライブからは起動できません。別のイメージを選択してください。</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>GRUB メニュー %1 は %2 へのリンクですが、リンク先が存在しません。リンク先を含むファイルシステムをマウントして、インストールをもう一度やり直してください。</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>項目を追加する GRUB メニューがありません。%1 も %2 も存在しません。</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 のある %2 は通常のディスクパーティションではありません。LVM、RAID、暗号化ボリュームには対応していません。</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot には以前にインストールされた %1 のファイルがありますが、それを示すファイル %2 がありません。先にそのインストールを削除するには、%2 に「[General]」と「Location=/」の 2 行を書き込んでから、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>%1 の FAT ファイルシステムのセクターは %2 バイトですが、ブートローダーにはドライブと同じ %3 バイトのセクターが必要です。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>ドライブのファイルを別の場所にコピーしてから、通常の設定でフォーマットし直してください。</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>%1 の FAT32 ファイルシステムのクラスター数が、ブートローダーに必要な数より少なくなっています。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>ドライブのファイルを別の場所にコピーしてから、FAT16、またはクラスターを小さくした FAT32 でフォーマットし直してください。</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>%1 のファイルシステムは bigalloc を使用していますが、ブートローダーはこれを読み込めません。</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>ドライブのファイルを別の場所にコピーしてから、bigalloc を使わずにフォーマットし直してください。</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>別のインストールが %1 に書き込んでいます。それが終わるまで待ってから、このインストールをもう一度開始してください。</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>別のプログラムが %1 への書き込みを続けています。そのプログラムが終わるのを待ってから、インストールをもう一度やり直してください。</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>このイメージのデフォルトの項目は、イメージ自身のブートローダーのモジュールを実行します。このモジュールはコンピューター上で見つけたものに応じて別の項目を選ぶため、どの項目が選ばれるかを前もって知ることはできません。別のイメージを選択してください。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 はイメージ内に、ここでは展開できない方式で圧縮されて格納されています。別のイメージを選択してください。</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 はイメージ内に圧縮されて格納されていますが、そのデータが破損しています。</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>%1 を保護するためにこのプログラムが起動したプロセスが、ドライブへの書き込み中に停止されました。インストールをもう一度やり直してください。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>このインストールのファイルには %2 に %1 が必要ですが、空き容量は %3 です。</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>インストールは完了する前に停止されました。</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>イメージのブートメニュー %1 は 1 MiB より大きいため読み込まれず、イメージが何を起動するかを判別できません。別のイメージを選択してください。</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 はすでに存在します。ハードディスクへのインストールでは /boot 内のファイルを置き換えません。このファイルを別の場所に移動するか、永続化なしでインストールしてください。</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>%1 の FAT ファイルシステムが示すサイズは、そのパーティションのサイズを超えています。</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>%1 の FAT16 ファイルシステムのクラスター数が、ブートローダーが FAT16 として読み取れる数を超えています。</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 は %2 のファイルシステムには大きすぎます。このファイルシステムに置けるファイルのサイズは %3 までです。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>このインストールのファイルには %2 に %1 個の新しいファイルとディレクトリが必要ですが、作成できるのは %3 個までです。</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>このインストールのファイルには %2 の最上位ディレクトリに %1 個のエントリが必要ですが、空きは %3 個です。</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 はすでに存在しますが、これを書き込んだ可能性のある %2 のインストールはありません。このファイルを別の場所に移動してから、インストールをもう一度やり直してください。</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>対応しているディストリビューションの一覧から選択します</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>ディストリビューション(&amp;D)</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>ディストリビューションのバージョンを選択します</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>読み込むディスクイメージファイルを指定します</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>ディスクイメージ(&amp;I)</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>読み込むカーネルと initrd を手動で指定します</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>カスタム(&amp;C)</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>ディスクイメージの種類を選択します</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>読み込むカーネルファイルを指定します</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>カーネル(&amp;K):</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>カーネルに渡すパラメーターとオプションを指定します</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>オプション(&amp;O):</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>読み込むフロッピー/ハードディスクのイメージ、または CD イメージ (ISO) のファイルを指定します</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>カーネルファイルを選択</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>読み込む initrd ファイルを指定します</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Initrd(&amp;R):</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>ディスクイメージファイルを選択</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>initrd ファイルを選択</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>syslinux.cfg または isolinux.cfg ファイルを選択</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>再起動後も保持されるユーザーファイル用に確保する容量です。Ubuntu とその派生版の LiveUSB でのみ有効です。ドライブの容量を超える値を指定すると、利用可能な最大の容量が使われます。</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>再起動後もファイルを保持する容量 (Ubuntu のみ):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>インストール先の種類を選択します</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>種類(&amp;T):</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>インストール先のドライブを選択します</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>ドライブ(&amp;V):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. ファイルのダウンロード</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. ファイルの展開とコピー</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. ブートローダーのインストール</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. インストール完了</translation>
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
        <translation>root 権限が必要です</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 は root として実行する必要があります。いったん終了し、次のいずれかの方法で実行し直してください:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;または:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>%1 アンインストーラー</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 はすでにインストールされています。既存のバージョンを削除しますか？</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>アンインストール完了</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>%1 をアンインストールしました。</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>%1 を完全には削除できませんでした。もう一度起動してやり直してください。</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>インストール済みの内容を削除せずに %1 を使用するには、ファイル %2 を削除してください。</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>インストールされたファイルが /boot に見つかりませんでした。/boot が独立したパーティションの場合は、マウントしてから %1 をもう一度起動してください。</translation>
    </message>
</context>
</TS>
