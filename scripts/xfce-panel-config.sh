#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the smallest Xfce 4.18 panel configuration below a config folder: one panel along
# the top edge holding only the notification area (the systray plugin, which hosts both
# StatusNotifierItems and XEmbed icons), 22 px icons. xfconfd reads it when
# XDG_CONFIG_HOME names that folder for the whole D-Bus session, so start the session
# with it: `XDG_CONFIG_HOME=DIR dbus-run-session -- xfce4-panel --disable-wm-check`.
# Usage: scripts/xfce-panel-config.sh DIR [dark|light]   (dark, Xfce's default look)
set -euo pipefail

dir=${1:?usage: $0 DIR [dark|light]}
dark=true
case ${2:-dark} in
dark) ;;
light) dark=false ;;
*)
    echo "usage: $0 DIR [dark|light]" >&2
    exit 2
    ;;
esac

mkdir -p "$dir/xfce4/xfconf/xfce-perchannel-xml"
cat >"$dir/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="dark-mode" type="bool" value="$dark"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="length" type="uint" value="100"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray">
      <property name="icon-size" type="int" value="22"/>
      <property name="square-icons" type="bool" value="true"/>
    </property>
  </property>
</channel>
XML
