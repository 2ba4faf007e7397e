/*
 * Holds two tables of addresses, one for whether an address may be used at all and one for whether
 * a redirect between two may be followed.
 */
#include "engine/net/UrlPolicy.h"

#include <gtest/gtest.h>

using ember::UrlPolicy;

TEST(UrlPolicy, HttpsAnywherePlainHttpOnlyHere) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://scores.example.org", true},
        {"HTTPS://Scores.Example.org:8443/x", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost/", true},
        {"http://[::1]:9000", true},
        {"http://scores.example.org", false},
        {"http://127.0.0.1.evil.org", false},
        {"http://localhost@evil.org", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"127.0.0.1:8080", false},
        {"https://", false},
        {"https://host:80x", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlPolicy::Allowed(c.url), c.allowed) << c.url;
}

TEST(UrlPolicy, RedirectKeepsHostAndNeverStepsDownToHttp) {
    struct Case {
        const char *from, *to;
        bool allowed;
    } cases[] = {
        {"https://a.org/x", "https://a.org/y", true},
        {"https://a.org/x", "https://A.org:444/y", true},
        {"https://a.org/x", "https://b.org/x", false},
        {"https://a.org/x", "http://a.org/x", false},
        {"https://localhost/x", "http://localhost/x", false},
        {"http://127.0.0.1:1/x", "http://127.0.0.1:2/y", true},
        {"http://127.0.0.1/x", "http://localhost/x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlPolicy::RedirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}
