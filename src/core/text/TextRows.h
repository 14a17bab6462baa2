// Internal to the text table: what each language file provides and the shared composition.
#pragma once

#include <array>
#include <string>

#include "core/text/TextTable.h"

namespace skyvane::text_rows {

using TextRow = std::array<std::wstring, kEntryCount>;

// Product values the texts mention, widened once.
struct ProductTexts {
    std::wstring title;  // kProductTitle in every row
    std::wstring version;
    std::wstring makerSiteUrl;
    std::wstring donationUrl;
    std::wstring developer;
    std::wstring licence;
    std::wstring contactEmail;
    std::wstring programPageUrl;  // base address; each row appends its language folder
};

ProductTexts LoadProductTexts();

// The translated pieces of the entries built from product values (kProductTitle, kAboutDetails,
// kAboutDescription, kResourceState, kProgramPage, kMinimizedNotice).
struct ComposedWords {
    const wchar_t* languageFolder;  // "en": the row's folder below the program page

    // About page, first half (kAboutDetails).
    const wchar_t* aboutTitle;         // "About"
    const wchar_t* detailsHeading;     // "Application details"
    const wchar_t* colon;              // ":" (French puts a no-break space before it)
    const wchar_t* versionLabel;       // "Version: "
    const wchar_t* licenceLabel;       // "Licence: "
    const wchar_t* languagesLine;      // "Languages: English, ..."
    const wchar_t* compatibilityLine;  // "Compatibility: Windows Vista, 7, 8, 8.1, 10"
    const wchar_t* developerLabel;     // "Developer: "
    const wchar_t* officialPage;       // " official page"
    const wchar_t* mailLabel;          // "E-mail: "
    const wchar_t* donation;           // "Make a donation"
    const wchar_t* donationNote;       // " (new versions will be released faster)"

    // About page, second half (kAboutDescription).
    const wchar_t* descriptionHeading;  // "Description"
    const wchar_t* titleLead;           // words some languages put before the product title
    const wchar_t* description;         // " enables facilities ..."
    const wchar_t* mainUse;             // "The main use case ..."
    const wchar_t* readMore;            // "Read more"

    // kResourceState: the product title sits between these two.
    const wchar_t* resourceStateBefore;
    const wchar_t* resourceStateAfter;

    // kMinimizedNotice: follows the product title.
    const wchar_t* minimizedNotice;
};

// Copies the fixed entries (nullptr marks an entry composed afterwards, or one left empty),
// then builds the composed ones.
void FillRow(TextRow& row, const wchar_t* const (&fixed)[kEntryCount], const ComposedWords& words,
             const ProductTexts& product);

std::wstring AboutPageDetails(const ComposedWords& words, const ProductTexts& product,
                              const std::wstring& programPage);
std::wstring AboutPageDescription(const ComposedWords& words, const ProductTexts& product,
                                  const std::wstring& programPage);

void FillEnglishRow(TextRow& row, const ProductTexts& product);
void FillRomanianRow(TextRow& row, const ProductTexts& product);
void FillFrenchRow(TextRow& row, const ProductTexts& product);
void FillPolishRow(TextRow& row, const ProductTexts& product);
void FillVietnameseRow(TextRow& row, const ProductTexts& product);
void FillSpanishRow(TextRow& row, const ProductTexts& product);

}  // namespace skyvane::text_rows
