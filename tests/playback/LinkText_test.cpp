// The small texts of playback: link prefixes, arguments that are safe to hand over, web addresses, station
// keys.
#include <gtest/gtest.h>

#include "playback/PlayLink.h"
#include "playback/StationKey.h"
#include "playback/WebAddress.h"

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

TEST(PlayLinkText, AddressThatReadsAsPrefixIsWrittenForTheAsxProgram) {
  EXPECT_EQ((PlayLink{PlayWay::RealPlayer, "mms://a.example/"}.ToText()), "mmms://a.example/");
  EXPECT_EQ((PlayLink{PlayWay::RealPlayer, "www.a.example"}.ToText()), "mwww.a.example");
  EXPECT_EQ((PlayLink{PlayWay::WebPage, ""}.ToText()), "");
}

TEST(SafeArgument, OnlyWhatCannotBeAnythingButOneArgument) {
  for (const char* link : {"http://a.example/x?y=1&z=%20", "C:\\music\\a.mp3", " http://a.example/ ",
                           "rtsp://\xC3\xBC.example/", "x"}) {
    EXPECT_TRUE(IsSafeArgument(link)) << link;
  }
  for (const char* link : {"", "   ", "-play", " -play", "/play", "a\" /x", "http://a/ /play", "a\tb",
                           "a\r\nb", "a\x7F", "a\x01"}) {
    EXPECT_FALSE(IsSafeArgument(link)) << link;
  }
  EXPECT_FALSE(IsSafeArgument(std::string_view("a\0b", 3)));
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
