// The small texts of playback: link prefixes, what a player may be handed, web addresses, station
// keys.
#include <gtest/gtest.h>

#include "base/http/HttpRequest.h"
#include "stations/PlayLink.h"
#include "stations/StationKey.h"

namespace sonaro {
namespace {

TEST(PlayLinkText, FirstCharacterDecidesWhoPlays) {
  const struct {
    const char* text;
    PlayLink link;
  } kCases[] = {
      {"whttp://a.example/", {PlayWay::WebPage, "http://a.example/"}},
      {"mhttp://a.example/s.asx", {PlayWay::AsxProgram, "http://a.example/s.asx"}},
      {"http://a.example/s.ram", {PlayWay::RealPlayer, "http://a.example/s.ram"}},
      {"Mhttp://a.example/", {PlayWay::RealPlayer, "Mhttp://a.example/"}},
      {"rtsp://a.example/w", {PlayWay::RealPlayer, "rtsp://a.example/w"}},
      {"", {PlayWay::RealPlayer, ""}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(PlayLink::FromText(c.text), c.link) << c.text;
    EXPECT_EQ(c.link.ToText(), c.text);
  }
}

TEST(PlayLinkText, AnAddressThatReadsAsPrefixGetsACapital) {
  EXPECT_EQ((PlayLink{PlayWay::RealPlayer, "mms://a.example/"}.ToText()), "Mms://a.example/");
  EXPECT_EQ((PlayLink{PlayWay::RealPlayer, "www.a.example"}.ToText()), "Www.a.example");
  EXPECT_EQ(PlayLink::FromText("Mms://a.example/").way, PlayWay::RealPlayer);
  EXPECT_EQ((PlayLink{PlayWay::WebPage, ""}.ToText()), "");
}

TEST(PlayerAddress, WhatIsHandedOver) {
  const struct {
    const char* address;
    const char* argument;
  } kCases[] = {
      {"http://a.example/x?y=1&z=%20#t", "http://a.example/x?y=1&z=%20#t"},
      {" rtsp://a.example/x ", "rtsp://a.example/x"},
      {"MMS://10.0.0.1:554/x;stream.nsv", "MMS://10.0.0.1:554/x;stream.nsv"},
      {"http://[::1]:80/", "http://[::1]:80/"},
      {"http://a.example/%5,%E9/%AB%CD%20/100%", "http://a.example/%5,%E9/%AB%CD%20/100%"},
      {"strange+9.x://host", "strange+9.x://host"},
      {"http://a.example/?u=file:///x", "http://a.example/?u=file:///x"},
      {"search-radio://a.example/", "search-radio://a.example/"},
      {"a.example/x.mp3", "http://a.example/x.mp3"},
      {"a.example:8000", "http://a.example:8000"},
      {"server:8000/live", "http://server:8000/live"},
      // Full-width quote, ideographic blank, full-width dash: ASCII in some code pages.
      {"http://a/\xEF\xBC\x82\xE3\x80\x80\xEF\xBC\x8D", "http://a/%EF%BC%82%E3%80%80%EF%BC%8D"},
      {"rtsp://\xC3\xBC.example/\xFF", "rtsp://%C3%BC.example/%FF"},
  };
  for (const auto& c : kCases) EXPECT_EQ(PlayerArgument(c.address), c.argument) << c.address;
}

TEST(PlayerAddress, WhatReachesIntoThisComputerOrIsMoreThanAnArgumentIsRefused) {
  for (const char* address : {"",
                              "   ",
                              "-play",
                              " -play",
                              "-a.example",
                              "/play",
                              "//host/share",
                              "\\\\host\\share",
                              "\\x",
                              "x",
                              "C:\\music\\a.mp3",
                              "C:/music/a.mp3",
                              "c://music/a.mp3",
                              "C:a.mp3",
                              "..\\a.example",
                              "../a.example",
                              "./a.example",
                              ".\\a",
                              "music/a.mp3",
                              "music\\a.mp3",
                              "a..b/x",
                              "a\" /x",
                              "http://a/ /play",
                              "a.b\tc",
                              "a.b\r\nc",
                              "a.b\x7F",
                              "%SystemRoot%/x",
                              "%SystemRoot%.example",
                              "http://a/%TEMP%",
                              "http://a/%CD%",
                              "http://a/%ABroad(x86)%/%41",
                              "http://",
                              "http:///x",
                              "http:a.example",
                              "://a",
                              "http://?x",
                              "x/y://a",
                              "file://host/x",
                              "FILE:///C:/x",
                              "file:x",
                              "res://a.dll/x",
                              "mk:@x",
                              "mk://x",
                              "javascript:alert(1)",
                              "javascript://a",
                              "vbscript://a",
                              "data:text/html,x",
                              "data://a",
                              "about:blank",
                              "about://a",
                              "shell:startup",
                              "shell://a",
                              "search://a",
                              "search-ms:query=x",
                              "search-ms://a",
                              "ms-settings:x",
                              "Ms-Word://a",
                              "ldap://a",
                              "smb://a/b",
                              "jar://a",
                              "mailto:a@b.example",
                              "f\xC4\xB1le://a" /* dotless i */}) {
    EXPECT_FALSE(IsPlayerAddress(address)) << address;
  }
  EXPECT_FALSE(IsPlayerAddress(std::string_view("http://a\0b", 10)));
}

TEST(WebAddress, OnlyHttpWithAHost) {
  for (const char* text : {"http://a.example", "HTTPS://A.example/x?y#z", "http://127.0.0.1:8080/",
                           "http://user:word@a.example:80/", "http://[::1]/", "http://[::1]:80"}) {
    EXPECT_TRUE(IsWebAddress(text)) << text;
  }
  for (const char* text : {"",
                           "http",
                           "http://",
                           "https:///x",
                           "http://?x",
                           "http:a.example",
                           "http://file:///x",
                           "http://javascript:alert(1)",
                           "http://:80",
                           "http://a:",
                           "http://u@",
                           "http://[::1",
                           "httpx://a.example",
                           "ftp://a.example",
                           "file://a",
                           "javascript:http://a",
                           " http://a.example",
                           "http://a.example/ x",
                           "http://a\"",
                           "http://a\r\n",
                           "http\xC5\xBF://a.example" /* long s */}) {
    EXPECT_FALSE(IsWebAddress(text)) << text;
  }
}

TEST(StationKeys, ReadAndWritten) {
  const struct {
    const char* rowKey;
    const char* token;
    StationKey key;
  } kCases[] = {
      {"S1204", "1204", {StationKey::Kind::Directory, 1204}},
      {"S-7", "-7", {StationKey::Kind::Directory, -7}},
      {"P3", "P3", {StationKey::Kind::Personal, 3}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(StationKey::FromRowKey(c.rowKey), c.key);
    EXPECT_EQ(StationKey::FromToken(c.token), c.key);
    EXPECT_EQ(c.key.RowKey(), c.rowKey);
    EXPECT_EQ(c.key.Token(), c.token);
  }
  for (const char* text :
       {"", "X", "S", "P", "P0", "P-1", "S0", "Sabc", "S12x", "S 12", "M1", "S99999999999"}) {
    EXPECT_FALSE(StationKey::FromRowKey(text)) << text;
  }
  for (const char* text : {"", "X", "P", "P0", "0", "12x", " 12", "S12"}) {
    EXPECT_FALSE(StationKey::FromToken(text)) << text;
  }
}

}  // namespace
}  // namespace sonaro
