<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
        <translation>Mở tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tất cả các tệp</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Floppy</source>
        <translation>Đĩa mềm</translation>
    </message>
    <message>
        <source>Open Kernel File</source>
        <translation>Mở tệp hạt nhân</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>Open Initrd File</source>
        <translation>Mở tệp initrd</translation>
    </message>
    <message>
        <source>Open Bootloader Config File</source>
        <translation>Mở tệp cấu hình trình nạp khởi động</translation>
    </message>
    <message>
        <source>Insert a USB flash drive</source>
        <translation>Hãy cắm ổ USB</translation>
    </message>
    <message>
        <source>No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.</source>
        <translation>Không tìm thấy ổ USB nào. Nếu bạn đã cắm ổ USB, hãy thử định dạng lại ổ thành FAT32.</translation>
    </message>
    <message>
        <source>%1 not mounted</source>
        <translation>%1 chưa được gắn kết</translation>
    </message>
    <message>
        <source>You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.</source>
        <translation>Trước tiên bạn phải gắn ổ USB %1 vào một điểm gắn kết. Hầu hết các bản phân phối sẽ tự động làm việc này khi bạn rút ổ USB ra rồi cắm lại.</translation>
    </message>
    <message>
        <source>Select a distro</source>
        <translation>Chọn bản phân phối</translation>
    </message>
    <message>
        <source>You must select a distribution to load.</source>
        <translation>Bạn phải chọn một bản phân phối để nạp.</translation>
    </message>
    <message>
        <source>Select a disk image file</source>
        <translation>Chọn tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>You must select a disk image file to load.</source>
        <translation>Bạn phải chọn một tệp ảnh đĩa để nạp.</translation>
    </message>
    <message>
        <source>Select a kernel and/or initrd file</source>
        <translation>Chọn tệp hạt nhân và/hoặc initrd</translation>
    </message>
    <message>
        <source>You must select a kernel and/or initrd file to load.</source>
        <translation>Bạn phải chọn tệp hạt nhân và/hoặc initrd để nạp.</translation>
    </message>
    <message>
        <source>Diskimage file not found</source>
        <translation>Không tìm thấy tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>The specified diskimage file %1 does not exist.</source>
        <translation>Tệp ảnh đĩa đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>Kernel file not found</source>
        <translation>Không tìm thấy tệp hạt nhân</translation>
    </message>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Tệp hạt nhân đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>Initrd file not found</source>
        <translation>Không tìm thấy tệp initrd</translation>
    </message>
    <message>
        <source>The specified initrd file %1 does not exist.</source>
        <translation>Tệp initrd đã chỉ định %1 không tồn tại.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Đã tải xuống:&lt;/b&gt; %1 trên %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; %1 of %2</source>
        <translation>&lt;b&gt;Đã sao chép:&lt;/b&gt; %1 trên %2</translation>
    </message>
    <message>
        <source>(Current)</source>
        <translation>(Đang thực hiện)</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Xong)</translation>
    </message>
    <message>
        <source>%1 exists, overwrite?</source>
        <translation>%1 đã tồn tại, ghi đè không?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Press &apos;Yes to All&apos; to overwrite it and not be prompted again, &apos;Yes&apos; to overwrite files on an individual basis, and &apos;No&apos; to retain your existing version. If in doubt, press &apos;Yes to All&apos;.</source>
        <translation>Tệp %1 đã tồn tại. Nhấn “Có cho tất cả” (Yes to All) để ghi đè và không bị hỏi lại, “Có” (Yes) để xác nhận ghi đè từng tệp một, hoặc “Không” (No) để giữ phiên bản hiện có. Nếu không chắc, hãy nhấn “Có cho tất cả”.</translation>
    </message>
    <message>
        <source>%1 is out of space, abort installation?</source>
        <translation>%1 đã hết dung lượng, hủy cài đặt không?</translation>
    </message>
    <message>
        <source>The directory %1 is out of space. Press &apos;Yes&apos; to abort installation, &apos;No&apos; to ignore this error and attempt to continue installation, and &apos;No to All&apos; to ignore all out-of-space errors.</source>
        <translation>Thư mục %1 đã hết dung lượng. Nhấn “Có” (Yes) để hủy cài đặt, “Không” (No) để bỏ qua lỗi này và thử tiếp tục cài đặt, hoặc “Không cho tất cả” (No to All) để bỏ qua mọi lỗi hết dung lượng.</translation>
    </message>
    <message>
        <source>either</source>
        <translation>cả hai chế độ cài đặt</translation>
    </message>
    <message>
        <source>LiveUSB persistence</source>
        <translation>chế độ cài đặt LiveUSB có vùng lưu trữ lâu dài</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>Không tìm thấy %1</translation>
    </message>
    <message>
        <source>%1 not found. This is required for %2 install mode.
Install the &quot;%3&quot; package or your distribution&apos;s equivalent.</source>
        <translation>Không tìm thấy %1. Thành phần này cần thiết cho %2.
Hãy cài gói “%3” hoặc gói tương đương trong bản phân phối của bạn.</translation>
    </message>
    <message>
        <source>== Select Version ==</source>
        <translation>== Chọn phiên bản ==</translation>
    </message>
    <message>
        <source>Welcome to &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, the Live Drive Maker. Usage:&lt;ol&gt;&lt;li&gt;Select a distribution and version to download from the list above, or manually specify files to load below.&lt;/li&gt;&lt;li&gt;Select an installation type, and press OK to begin installing.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>Chào mừng bạn đến với &lt;a href=&quot;%1&quot;&gt;Brinvale&lt;/a&gt;, công cụ tạo ổ đĩa chạy trực tiếp. Cách dùng:&lt;ol&gt;&lt;li&gt;Chọn bản phân phối và phiên bản cần tải xuống trong danh sách ở trên, hoặc tự chỉ định các tệp cần nạp ở dưới.&lt;/li&gt;&lt;li&gt;Chọn kiểu cài đặt rồi nhấn OK để bắt đầu cài đặt.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>== Select Distribution ==</source>
        <translation>== Chọn bản phân phối ==</translation>
    </message>
    <message>
        <source>USB Drive</source>
        <translation>Ổ USB</translation>
    </message>
    <message>
        <source>Hard Disk</source>
        <translation>Ổ cứng</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracting compressed iso:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Đang giải nén tệp ISO nén:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Extracting bootloader configuration</source>
        <translation>Đang giải nén cấu hình trình nạp khởi động</translation>
    </message>
    <message>
        <source>Locating kernel file in %1</source>
        <translation>Đang tìm tệp hạt nhân trong %1</translation>
    </message>
    <message>
        <source>Locating initrd file in %1</source>
        <translation>Đang tìm tệp initrd trong %1</translation>
    </message>
    <message>
        <source>Copying kernel file from %1</source>
        <translation>Đang sao chép tệp hạt nhân từ %1</translation>
    </message>
    <message>
        <source>Copying initrd file from %1</source>
        <translation>Đang sao chép tệp initrd từ %1</translation>
    </message>
    <message>
        <source>The disk image %1 holds an unsafe file name: %2</source>
        <translation>Ảnh đĩa %1 chứa tên tệp không an toàn: %2</translation>
    </message>
    <message>
        <source>Could not read the disk image %1.</source>
        <translation>Không thể đọc ảnh đĩa %1.</translation>
    </message>
    <message>
        <source>Extracting files, please wait...</source>
        <translation>Đang giải nén các tệp, vui lòng chờ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Tệp nén:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; 0 of %1 files</source>
        <translation>&lt;b&gt;Đã giải nén:&lt;/b&gt; 0 trên %1 tệp</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; %1 (%2)</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt; %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1%2</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt; %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Extracted:&lt;/b&gt; %1 of %2 files</source>
        <translation>&lt;b&gt;Đã giải nén:&lt;/b&gt; %1 trên %2 tệp</translation>
    </message>
    <message>
        <source>Setting up persistence</source>
        <translation>Đang thiết lập vùng lưu trữ lâu dài</translation>
    </message>
    <message>
        <source>Could not format the persistence file %1.</source>
        <translation>Không thể định dạng tệp lưu trữ lâu dài %1.</translation>
    </message>
    <message>
        <source>Syncing filesystems</source>
        <translation>Đang đồng bộ các hệ thống tệp</translation>
    </message>
    <message>
        <source>After rebooting, select the Brinvale menu entry to boot.%1</source>
        <translation>Sau khi khởi động lại, hãy chọn mục Brinvale trong trình đơn khởi động.%1</translation>
    </message>
    <message>
        <source>After rebooting, select the USB boot option in the BIOS boot menu.%1</source>
        <translation>Sau khi khởi động lại, hãy chọn khởi động từ USB trong trình đơn khởi động của BIOS.%1</translation>
    </message>
    <message>
        <source>This computer does not start with GRUB: %1 does not exist.</source>
        <translation>Máy tính này không khởi động bằng GRUB: %1 không tồn tại.</translation>
    </message>
    <message>
        <source>Configuring grub2 on %1</source>
        <translation>Đang cấu hình grub2 trên %1</translation>
    </message>
    <message>
        <source>Configuring grub on %1</source>
        <translation>Đang cấu hình grub trên %1</translation>
    </message>
    <message>
        <source>Could not mark the partition %1 as active.</source>
        <translation>Không thể đánh dấu %1 là phân vùng hoạt động.</translation>
    </message>
    <message>
        <source>%1 has a GPT partition table, but an MBR partition table is needed.</source>
        <translation>%1 có bảng phân vùng GPT, nhưng cần phải có bảng phân vùng MBR.</translation>
    </message>
    <message>
        <source>Could not write the boot code to %1.</source>
        <translation>Không thể ghi mã khởi động vào %1.</translation>
    </message>
    <message>
        <source>Installing extlinux to %1</source>
        <translation>Đang cài đặt extlinux vào %1</translation>
    </message>
    <message>
        <source>Could not install the boot loader on %1.</source>
        <translation>Không thể cài đặt trình nạp khởi động vào %1.</translation>
    </message>
    <message>
        <source>Installing syslinux to %1</source>
        <translation>Đang cài đặt syslinux vào %1</translation>
    </message>
    <message>
        <source>Downloading files, please wait...</source>
        <translation>Đang tải xuống các tệp, vui lòng chờ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Source:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;b&gt;Nguồn:&lt;/b&gt; &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Destination:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Đích:&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Đã tải xuống:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>The file is too small: %1</source>
        <translation>Tệp quá nhỏ: %1</translation>
    </message>
    <message>
        <source>Searching in &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Đang tìm trong &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1/%2 matches in &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</source>
        <translation>Khớp %1/%2 mẫu trong &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No entry of the boot menu has its kernel on %1.</source>
        <translation>Không mục nào trong trình đơn khởi động có hạt nhân nằm trên %1.</translation>
    </message>
    <message>
        <source>These files could not be written to %1: %2</source>
        <translation>Không thể ghi các tệp sau vào %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and supply it via the diskimage option.</source>
        <translation>Không tải xuống được %1 %2 từ %3. Hãy thử tải tệp ISO trực tiếp từ trang web rồi chỉ định tệp đó qua tùy chọn “Ảnh đĩa”.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>Không thể sao chép %1 vào %2.</translation>
    </message>
    <message>
        <source>Copying file, please wait...</source>
        <translation>Đang sao chép tệp, vui lòng chờ...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copied:&lt;/b&gt; 0 bytes</source>
        <translation>&lt;b&gt;Đã sao chép:&lt;/b&gt; 0 byte</translation>
    </message>
    <message>
        <source>Could not read %1.</source>
        <translation>Không thể đọc %1.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Không thể ghi %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Không thể xóa %1.</translation>
    </message>
    <message>
        <source>The installation was aborted because %1 is out of space.</source>
        <translation>Quá trình cài đặt đã bị hủy vì %1 hết dung lượng.</translation>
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
        <translation>Ảnh đĩa có thể không đầy đủ, bị hỏng hoặc đã được mã hóa. Hãy tải xuống lại hoặc chọn ảnh đĩa khác.</translation>
    </message>
    <message>
        <source>%1 is on the disk that this system runs from. Choose another drive.</source>
        <translation>%1 nằm trên đĩa đang chạy hệ thống này. Hãy chọn ổ khác.</translation>
    </message>
    <message>
        <source>Choose another drive, or copy your files off this one and set it up anew with an MBR partition table and a FAT32 partition.</source>
        <translation>Hãy chọn ổ khác, hoặc sao chép các tệp của bạn từ ổ này sang nơi khác rồi thiết lập lại ổ với bảng phân vùng MBR và một phân vùng FAT32.</translation>
    </message>
    <message>
        <source>%1 holds a file system of type %2, but FAT32, ext2, ext3 or ext4 is needed.</source>
        <translation>%1 chứa hệ thống tệp kiểu %2, nhưng cần phải có FAT32, ext2, ext3 hoặc ext4.</translation>
    </message>
    <message>
        <source>No mirror has a matching file.</source>
        <translation>Không máy chủ bản sao nào có tệp phù hợp.</translation>
    </message>
    <message>
        <source>No server is known for this entry.</source>
        <translation>Không có máy chủ nào được biết cho mục này.</translation>
    </message>
    <message>
        <source>The server sent a web page in place of the file.</source>
        <translation>Máy chủ đã gửi một trang web thay cho tệp.</translation>
    </message>
    <message>
        <source>%1 was unmounted during the installation. Mount it again, and start the installation anew.</source>
        <translation>%1 đã bị gỡ gắn kết trong quá trình cài đặt. Hãy gắn kết lại và bắt đầu cài đặt lại từ đầu.</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Không phải là tệp</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, which cannot be read as a file. Choose a file.</source>
        <translation>%1 là một đường ống (pipe) hoặc thiết bị, không thể đọc như một tệp. Hãy chọn một tệp.</translation>
    </message>
    <message>
        <source>The start option %1 needs a value.</source>
        <translation>Tùy chọn khởi chạy %1 cần có giá trị.</translation>
    </message>
    <message>
        <source>The start option %1 does not take the value &quot;%2&quot;.</source>
        <translation>Tùy chọn khởi chạy %1 không nhận giá trị “%2”.</translation>
    </message>
    <message>
        <source>Give one of these: %1.</source>
        <translation>Hãy nhập một trong các giá trị sau: %1.</translation>
    </message>
    <message>
        <source>Unknown start option value</source>
        <translation>Giá trị tùy chọn khởi chạy không xác định</translation>
    </message>
    <message>
        <source>The start option action=listdistros lists the values there are.</source>
        <translation>Tùy chọn khởi chạy action=listdistros liệt kê các giá trị hiện có.</translation>
    </message>
    <message>
        <source>Put it after the start option distribution.</source>
        <translation>Hãy đặt tùy chọn này sau tùy chọn khởi chạy distribution.</translation>
    </message>
    <message>
        <source>Give the path of a boot configuration file.</source>
        <translation>Hãy nhập đường dẫn của một tệp cấu hình trình nạp khởi động.</translation>
    </message>
    <message>
        <source>Could not read the file %1 of the start option %2.</source>
        <translation>Không thể đọc tệp %1 của tùy chọn khởi chạy %2.</translation>
    </message>
    <message>
        <source>Give a partition, such as /dev/sdb1.</source>
        <translation>Hãy nhập một phân vùng, ví dụ /dev/sdb1.</translation>
    </message>
    <message>
        <source>Give a whole number of MB from 0 to %1.</source>
        <translation>Hãy nhập số MB là một số nguyên từ 0 đến %1.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry starts a multiboot kernel, such as Xen, through a module of its own boot loader, and that cannot start from the drive. Choose another image.</source>
        <translation>Mục mặc định của ảnh đĩa khởi động một hạt nhân multiboot, chẳng hạn Xen, thông qua một mô-đun của chính trình nạp khởi động trong ảnh đĩa, và cách này không thể khởi động từ ổ. Hãy chọn ảnh đĩa khác.</translation>
    </message>
    <message>
        <source>The GRUB menu %1 is a link to %2, which does not exist. Mount the file system that holds it, and start the installation again.</source>
        <translation>Trình đơn GRUB %1 là một liên kết tới %2, vốn không tồn tại. Hãy gắn kết hệ thống tệp chứa nó rồi bắt đầu cài đặt lại.</translation>
    </message>
    <message>
        <source>There is no GRUB menu to add the entries to: neither %1 nor %2 exists.</source>
        <translation>Không có trình đơn GRUB nào để thêm các mục vào: cả %1 lẫn %2 đều không tồn tại.</translation>
    </message>
    <message>
        <source>%1 lies on %2, which is not a plain disk partition. LVM, RAID and encrypted volumes are not supported.</source>
        <translation>%1 nằm trên %2, vốn không phải là phân vùng đĩa thông thường. LVM, RAID và các ổ được mã hóa không được hỗ trợ.</translation>
    </message>
    <message>
        <source>/boot holds the files of an earlier installation of %1, but the file %2 that marks it is missing. To remove that installation first, write the two lines &quot;[General]&quot; and &quot;Location=/&quot; into %2, and start %1 again.</source>
        <translation>/boot chứa các tệp của một bản cài đặt %1 trước đây, nhưng thiếu tệp %2 đánh dấu bản cài đặt đó. Để gỡ bỏ bản cài đặt đó trước, hãy ghi hai dòng “[General]” và “Location=/” vào %2, rồi chạy lại %1.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 has sectors of %2 bytes, but the boot loader needs sectors of %3 bytes, as the drive has.</source>
        <translation>Hệ thống tệp FAT trên %1 có sector %2 byte, nhưng trình nạp khởi động cần sector %3 byte, đúng bằng sector của ổ.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew with the usual settings.</source>
        <translation>Hãy sao chép các tệp của bạn từ ổ sang nơi khác rồi định dạng lại ổ với thiết lập mặc định.</translation>
    </message>
    <message>
        <source>The FAT32 file system on %1 has fewer clusters than the boot loader needs.</source>
        <translation>Hệ thống tệp FAT32 trên %1 có ít cluster hơn mức trình nạp khởi động cần.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew as FAT16, or as FAT32 with smaller clusters.</source>
        <translation>Hãy sao chép các tệp của bạn từ ổ sang nơi khác rồi định dạng lại ổ thành FAT16, hoặc thành FAT32 với cluster nhỏ hơn.</translation>
    </message>
    <message>
        <source>The file system on %1 uses bigalloc, which the boot loader cannot read.</source>
        <translation>Hệ thống tệp trên %1 dùng bigalloc nên trình nạp khởi động không đọc được.</translation>
    </message>
    <message>
        <source>Copy your files off the drive and format it anew without bigalloc.</source>
        <translation>Hãy sao chép các tệp của bạn từ ổ sang nơi khác rồi định dạng lại ổ mà không dùng bigalloc.</translation>
    </message>
    <message>
        <source>Another installation is writing to %1. Wait until it has ended, then start this one again.</source>
        <translation>Một tiến trình cài đặt khác đang ghi vào %1. Hãy chờ đến khi nó kết thúc, rồi bắt đầu lại lần cài đặt này.</translation>
    </message>
    <message>
        <source>Another program keeps writing to %1. Let it finish, then start the installation again.</source>
        <translation>Một chương trình khác vẫn đang ghi vào %1. Hãy để nó hoàn tất, rồi bắt đầu cài đặt lại.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Đây không phải là tệp thông thường.</translation>
    </message>
    <message>
        <source>The image&apos;s default entry runs a module of its own boot loader that picks another entry by what it finds on the PC, and which entry it picks cannot be told beforehand. Choose another image.</source>
        <translation>Mục mặc định của ảnh đĩa chạy một mô-đun của chính trình nạp khởi động trong ảnh đĩa, mô-đun này chọn một mục khác tùy theo những gì nó tìm thấy trên máy tính, và không thể biết trước nó sẽ chọn mục nào. Hãy chọn ảnh đĩa khác.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image in a way that cannot be unpacked here. Choose another image.</source>
        <translation>%1 được lưu ở dạng nén trong ảnh đĩa theo một cách không thể giải nén ở đây. Hãy chọn ảnh đĩa khác.</translation>
    </message>
    <message>
        <source>%1 is stored compressed in the image, and its data is damaged.</source>
        <translation>%1 được lưu ở dạng nén trong ảnh đĩa, và dữ liệu của nó bị hỏng.</translation>
    </message>
    <message>
        <source>A process that this program started to keep %1 safe was stopped while the drive was written. Start the installation again.</source>
        <translation>Một tiến trình mà chương trình này khởi chạy để bảo vệ %1 đã bị dừng trong khi đang ghi vào ổ. Hãy bắt đầu cài đặt lại.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 on %2, which has %3 free.</source>
        <translation>Các tệp của lần cài đặt này cần %1 trong %2, nơi chỉ còn trống %3.</translation>
    </message>
    <message>
        <source>The installation was stopped before it was finished.</source>
        <translation>Quá trình cài đặt đã bị dừng trước khi hoàn tất.</translation>
    </message>
    <message>
        <source>The image&apos;s boot menu %1 is larger than 1 MiB, so it was not read, and what the image starts cannot be told. Choose another image.</source>
        <translation>Trình đơn khởi động %1 của ảnh đĩa lớn hơn 1 MiB nên đã không được đọc, và không thể biết ảnh đĩa sẽ khởi động gì. Hãy chọn ảnh đĩa khác.</translation>
    </message>
    <message>
        <source>%1 exists already. A hard-disk installation replaces no file in /boot: move it elsewhere, or install without persistence.</source>
        <translation>%1 đã tồn tại. Bản cài đặt lên ổ cứng không thay thế tệp nào trong /boot: hãy chuyển tệp đó đi nơi khác, hoặc cài đặt mà không dùng vùng lưu trữ lâu dài.</translation>
    </message>
    <message>
        <source>The FAT file system on %1 claims more room than its partition has.</source>
        <translation>Hệ thống tệp FAT trên %1 khai báo dung lượng lớn hơn phân vùng chứa nó.</translation>
    </message>
    <message>
        <source>The FAT16 file system on %1 has more clusters than the boot loader reads as FAT16.</source>
        <translation>Hệ thống tệp FAT16 trên %1 có nhiều cluster hơn số mà trình nạp khởi động đọc được dưới dạng FAT16.</translation>
    </message>
    <message>
        <source>%1 is too large for the file system on %2, which holds files of up to %3.</source>
        <translation>%1 quá lớn đối với hệ thống tệp trên %2, vốn chỉ chứa được các tệp có kích thước tối đa %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 new files and folders on %2, which has room for %3.</source>
        <translation>Các tệp của lần cài đặt này cần %1 tệp và thư mục mới trong %2, nơi chỉ còn chỗ cho %3.</translation>
    </message>
    <message>
        <source>The files of this installation need %1 entries in the top folder of %2, which has %3 free.</source>
        <translation>Các tệp của lần cài đặt này cần %1 mục trong thư mục gốc của %2, nơi chỉ còn trống %3 mục.</translation>
    </message>
    <message>
        <source>%1 exists already, though no installation of %2 is there to have written it. Move it elsewhere, and start the installation again.</source>
        <translation>%1 đã tồn tại, dù không có bản cài đặt %2 nào có thể đã ghi ra nó. Hãy chuyển tệp đó đi nơi khác, rồi bắt đầu cài đặt lại.</translation>
    </message>
</context>
<context>
    <name>brinvaleui</name>
    <message>
        <source>Select from a list of supported distributions</source>
        <translation>Chọn trong danh sách các bản phân phối được hỗ trợ</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>&amp;Bản phân phối</translation>
    </message>
    <message>
        <source>Select the distribution version</source>
        <translation>Chọn phiên bản của bản phân phối</translation>
    </message>
    <message>
        <source>Specify a disk image file to load</source>
        <translation>Chỉ định tệp ảnh đĩa cần nạp</translation>
    </message>
    <message>
        <source>Disk&amp;image</source>
        <translation>Ả&amp;nh đĩa</translation>
    </message>
    <message>
        <source>Manually specify a kernel and initrd to load</source>
        <translation>Tự chỉ định hạt nhân và initrd cần nạp</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Tùy &amp;chỉnh</translation>
    </message>
    <message>
        <source>Select the disk image type</source>
        <translation>Chọn kiểu ảnh đĩa</translation>
    </message>
    <message>
        <source>Specify a kernel file to load</source>
        <translation>Chỉ định tệp hạt nhân cần nạp</translation>
    </message>
    <message>
        <source>&amp;Kernel:</source>
        <translation>&amp;Hạt nhân:</translation>
    </message>
    <message>
        <source>Specify parameters and options to pass to the kernel</source>
        <translation>Chỉ định các tham số và tùy chọn truyền cho hạt nhân</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Tùy chọn:</translation>
    </message>
    <message>
        <source>Specify a floppy/hard disk image, or CD image (ISO) file to load</source>
        <translation>Chỉ định tệp ảnh đĩa mềm, ổ cứng hoặc CD (ISO) cần nạp</translation>
    </message>
    <message>
        <source>Select kernel file</source>
        <translation>Chọn tệp hạt nhân</translation>
    </message>
    <message>
        <source>Specify an initrd file to load</source>
        <translation>Chỉ định tệp initrd cần nạp</translation>
    </message>
    <message>
        <source>Init&amp;rd:</source>
        <translation>Init&amp;rd:</translation>
    </message>
    <message>
        <source>Select disk image file</source>
        <translation>Chọn tệp ảnh đĩa</translation>
    </message>
    <message>
        <source>Select initrd file</source>
        <translation>Chọn tệp initrd</translation>
    </message>
    <message>
        <source>Select syslinux.cfg or isolinux.cfg file</source>
        <translation>Chọn tệp syslinux.cfg hoặc isolinux.cfg</translation>
    </message>
    <message>
        <source>Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.</source>
        <translation>Dung lượng dành cho các tệp người dùng được giữ lại sau khi khởi động lại. Chỉ áp dụng cho LiveUSB của Ubuntu và các bản phái sinh. Nếu giá trị vượt quá sức chứa của ổ, toàn bộ dung lượng còn trống sẽ được dùng.</translation>
    </message>
    <message>
        <source>Space used to preserve files across reboots (Ubuntu only):</source>
        <translation>Dung lượng giữ tệp sau khi khởi động lại (chỉ Ubuntu):</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Select the installation target type</source>
        <translation>Chọn kiểu đích cài đặt</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Kiểu:</translation>
    </message>
    <message>
        <source>Select the target drive to install to</source>
        <translation>Chọn ổ đĩa đích để cài đặt</translation>
    </message>
    <message>
        <source>Dri&amp;ve:</source>
        <translation>Ổ đĩ&amp;a:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>1. Downloading Files</source>
        <translation>1. Tải xuống các tệp</translation>
    </message>
    <message>
        <source>2. Extracting and Copying Files</source>
        <translation>2. Giải nén và sao chép các tệp</translation>
    </message>
    <message>
        <source>3. Installing Bootloader</source>
        <translation>3. Cài đặt trình nạp khởi động</translation>
    </message>
    <message>
        <source>4. Installation Complete</source>
        <translation>4. Cài đặt hoàn tất</translation>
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
        <translation>Phải chạy với quyền root</translation>
    </message>
    <message>
        <source>%2 must be run as root. Close it, and re-run using either:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;or:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</source>
        <translation>%2 phải được chạy với quyền root. Hãy đóng chương trình rồi chạy lại bằng lệnh:&lt;br/&gt;&lt;b&gt;sudo QT_X11_NO_MITSHM=1 %1&lt;/b&gt;&lt;br/&gt;hoặc:&lt;br/&gt;&lt;b&gt;su -c &apos;QT_X11_NO_MITSHM=1 %1&apos;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Uninstaller</source>
        <translation>Trình gỡ cài đặt %1</translation>
    </message>
    <message>
        <source>%1 is currently installed. Remove the existing version?</source>
        <translation>%1 hiện đã được cài đặt. Gỡ bỏ phiên bản hiện có không?</translation>
    </message>
    <message>
        <source>Uninstallation Complete</source>
        <translation>Gỡ cài đặt hoàn tất</translation>
    </message>
    <message>
        <source>%1 has been uninstalled.</source>
        <translation>Đã gỡ cài đặt %1.</translation>
    </message>
    <message>
        <source>%1 could not be removed completely. Start it again for another try.</source>
        <translation>Không thể gỡ bỏ hoàn toàn %1. Hãy chạy lại chương trình để thử lần nữa.</translation>
    </message>
    <message>
        <source>To use %1 without removing the installation, delete the file %2.</source>
        <translation>Để dùng %1 mà không gỡ bỏ bản cài đặt, hãy xóa tệp %2.</translation>
    </message>
    <message>
        <source>The installed files were not found in /boot. If /boot is a partition of its own, mount it and start %1 again.</source>
        <translation>Không tìm thấy các tệp đã cài đặt trong /boot. Nếu /boot là một phân vùng riêng, hãy gắn phân vùng đó rồi chạy lại %1.</translation>
    </message>
</context>
</TS>
