// The hero's name check: substring matching with Latin letters folded, the
// list files, and the shipped lists against the names the game itself draws.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DataHelpers.h"
#include "app/models/staticData/NameFilter.h"

namespace staticData {
namespace {

FileSource textFiles(std::string text) {
    return FileSource{[text](const std::string&) -> std::optional<std::string> { return text; },
                      [](const std::string&) { return true; }};
}

TEST(NameFilter, MatchesEntriesAnywhereIgnoringLatinCase) {
    NameFilter filter({"admin", "a$$hole", "f.u", "管理员", "x-ray(1)"});
    struct Case {
        const char* name;
        const char* word;  // the entry that refuses it, or null
    };
    const Case cases[] = {
        {"ADMIN", "admin"},        // the case a plain byte match let through
        {"SysAdminBob", "admin"},  // inside a word, mixed case
        {"a$$hole", "a$$hole"},    // "$" stands for itself
        {"A$$HOLE", "a$$hole"},    //
        {"asshole", nullptr},      // and matches nothing else
        {"f.u", "f.u"},            // "." is no wildcard
        {"fxu", nullptr},          //
        {"X-RAY(1)", "x-ray(1)"},  // "-" and "(" stand for themselves
        {"大管理员们", "管理员"},  // Chinese entries match between other characters
        {"管理", nullptr},         //
        {"Bob", nullptr},          //
        {"", nullptr},             // an empty name is never refused (the dialog ignores it)
    };
    for (const Case& c : cases) {
        const std::string* found = filter.find(c.name);
        if (c.word) {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(*found, c.word) << c.name;
        } else {
            EXPECT_EQ(found, nullptr) << c.name << " refused by " << *found;
        }
    }
}

TEST(NameFilter, FirstEntryInListOrderWinsAndEmptyEntriesAreDropped) {
    NameFilter filter({"", "bob", "ob", "BOB"});
    EXPECT_EQ(filter.size(), 3u);
    ASSERT_NE(filter.find("Bobby"), nullptr);
    EXPECT_EQ(*filter.find("Bobby"), "bob");
    EXPECT_EQ(filter.find("Alice"), nullptr);  // an empty entry would refuse every name
    // Only ASCII letters fold: UTF-8 bytes of other letters are compared as they are.
    NameFilter accented({"émile"});
    EXPECT_EQ(accented.find("ÉMILE"), nullptr);
    EXPECT_NE(accented.find("Lucémile"), nullptr);
}

TEST(NameFilter, ListFilesAreJsonListsOfTexts) {
    auto good = loadNameFilter(textFiles(R"(["a", "b"])"), "data/const/FOBID_en.json");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->words(), (std::vector<std::string>{"a", "b"}));
    const char* bad[] = {R"({"a": 1})", R"(["a", 2])", "[\"a\"", ""};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(loadNameFilter(textFiles(text), "data/const/FOBID_en.json", &error)) << text;
        EXPECT_NE(error.find("res/data/const/FOBID_en.json"), std::string::npos) << error;
    }
    std::string error;
    FileSource none{[](const std::string&) { return std::nullopt; },
                    [](const std::string&) { return false; }};
    EXPECT_FALSE(loadNameFilter(none, "data/const/FOBID_cn.json", &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST(NameFilter, ChineseLanguagesShareOneList) {
    EXPECT_EQ(nameFilterFile("cn"), "data/const/FOBID_cn.json");
    EXPECT_EQ(nameFilterFile("tn"), "data/const/FOBID_cn.json");
    EXPECT_EQ(nameFilterFile("en"), "data/const/FOBID_en.json");
}

NameFilter shippedFilter(std::string_view lang) {
    std::string error;
    auto filter = loadNameFilter(test::shippedFiles(), nameFilterFile(lang), &error);
    EXPECT_TRUE(filter) << error;
    return filter ? *filter : NameFilter({});
}

TEST(ShippedNameFilters, ArePracticalLists) {
    for (std::string_view lang : {"cn", "en"}) {
        NameFilter filter = shippedFilter(lang);
        EXPECT_GE(filter.size(), 300u) << lang;
        EXPECT_LE(filter.size(), 3000u) << lang;
        std::set<std::string> folded;
        for (std::string word : filter.words()) {
            for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            EXPECT_TRUE(folded.insert(word).second) << lang << " lists twice: " << word;
        }
    }
}

TEST(ShippedNameFilters, RefuseImpersonationAndProfanityInAnyCase) {
    NameFilter cn = shippedFilter("cn");
    NameFilter en = shippedFilter("en");
    for (const char* name : {"ADMIN", "Admin007", "The System", "GameMaster", "FUCKER", "sh1t", "b1tch"}) {
        EXPECT_NE(en.find(name), nullptr) << name;
        EXPECT_NE(cn.find(name), nullptr) << name;  // Latin names typed while the game runs in Chinese
    }
    for (const char* name : {"管理员", "管理員", "系统消息", "官方客服", "傻逼", "傻B"}) {
        EXPECT_NE(cn.find(name), nullptr) << name;  // simplified and traditional forms alike
    }
}

TEST(ShippedNameFilters, LetOrdinaryNamesThrough) {
    NameFilter cn = shippedFilter("cn");
    NameFilter en = shippedFilter("en");
    // Names that hold a short bad word by chance stay allowed: the lists avoid such short entries.
    for (const char* name :
         {"Cassandra", "Hancock", "Nazim", "Observer", "Pedro", "Animal", "Sabine", "Ziwei"}) {
        EXPECT_EQ(en.find(name), nullptr) << name << " refused by " << *en.find(name);
        EXPECT_EQ(cn.find(name), nullptr) << name << " refused by " << *cn.find(name);
    }
    for (const char* name : {"阿山", "大山", "管家", "石头", "小黑"})
        EXPECT_EQ(cn.find(name), nullptr) << name << " refused by " << *cn.find(name);
}

// The name dialog offers random names; each must pass the dialog's own tests.
TEST(ShippedNameFilters, EveryRandomNameIsAccepted) {
    const ValueTable& value = test::shipped().registry->value;
    ASSERT_TRUE(value.firstName && value.lastName);
    for (std::string_view lang : lang::kLanguages) {
        NameFilter filter = shippedFilter(lang);
        const auto& first = value.firstName->get(lang);
        const auto& last = value.lastName->get(lang);
        ASSERT_FALSE(first.empty() || last.empty()) << lang;
        for (const std::string& a : first) {
            for (const std::string& b : last) {
                std::string name = a + b;
                EXPECT_LE(name.size(), kNameMaxBytes) << lang << ": " << name;
                const std::string* word = filter.find(name);
                EXPECT_EQ(word, nullptr) << lang << ": " << name << " refused by " << *word;
            }
        }
    }
}

}  // namespace
}  // namespace staticData
