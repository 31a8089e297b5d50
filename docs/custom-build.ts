<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>customver</name>
    <message>
        <source>iscustomver-no</source>
        <translation>iscustomver-yes</translation>
    </message>
    <message>
        <source>Custom Brinvale Build</source>
        <translation>Example Drive Maker</translation>
    </message>

    <!-- Slot 1: a CD image -->
    <message>
        <source>Distro Name 1</source>
        <translation>Example Linux</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href="http://distro1.example"&gt;http://distro1.example&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 1 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 1.</source>
        <translation>&lt;b&gt;Example Linux&lt;/b&gt; is a live desktop.</translation>
    </message>
    <message>
        <source>distro1version-1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>someotherversion1-1_Live</source>
        <translation>2.0_Live</translation>
    </message>
    <message>
        <source>someotherversion1-1_Live_x64</source>
        <translation>2.0_Live_x64</translation>
    </message>
    <message>
        <source>default-distro1version-1.0</source>
        <translation>2.0_Live_x64</translation>
    </message>
    <message>
        <source>http://distro1.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation>http://downloads.example/linux-%1-%2.iso</translation>
    </message>

    <!-- Slot 2: a floppy or hard-disk image -->
    <message>
        <source>Distro Name 2</source>
        <translation>Example Rescue</translation>
    </message>
    <message>
        <source>&lt;b&gt;Homepage:&lt;/b&gt; &lt;a href="http://distro2.example"&gt;http://distro2.example&lt;/a&gt;&lt;br/&gt;&lt;b&gt;Description:&lt;/b&gt; This distro 2 is unique and great in these ways.&lt;br/&gt;&lt;b&gt;Install Notes:&lt;/b&gt; You will have to do this to install this distribution 2.</source>
        <translation>&lt;b&gt;Example Rescue&lt;/b&gt; repairs a computer that will not start.</translation>
    </message>
    <message>
        <source>distro2version-1.0</source>
        <translation>3.1</translation>
    </message>
    <message>
        <source>someotherversion2-1_x64</source>
        <translation>3.1_x64</translation>
    </message>
    <message>
        <source>distro2format-iso</source>
        <translation>distro2format-img</translation>
    </message>
    <message>
        <source>http://distro2.example/distro-release-%1/distro-architecture%2.iso</source>
        <translation>http://downloads.example/rescue-%1-%2.img</translation>
    </message>
</context>
</TS>
