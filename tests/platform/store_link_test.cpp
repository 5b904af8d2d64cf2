#include "platform/store_link.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(StoreLink, BuildsTheMarketDetailsLinkAndEncodesTheIdentifier) {
  struct Case {
    const char* packageId;
    const char* uri;
  };
  const Case cases[] = {
      {"org.puzzlegarden.kids", "market://details?id=org.puzzlegarden.kids"},
      {"a-b_c~d.9", "market://details?id=a-b_c~d.9"},
      // Nothing in the identifier can add a query key, a fragment, a path or a command.
      {"x&id=evil#frag", "market://details?id=x%26id%3Devil%23frag"},
      {"../..; rm -rf / `id` $(id)",
       "market://details?id=..%2F..%3B%20rm%20-rf%20%2F%20%60id%60%20%24%28id%29"},
      {"a%20b\n", "market://details?id=a%2520b%0A"},
      {"\xc3\xa9t\xc3\xa9", "market://details?id=%C3%A9t%C3%A9"},
      {"", "market://details?id="},
  };
  for (const Case& c : cases) EXPECT_EQ(StorePageUri(c.packageId), c.uri) << c.packageId;
}
