# Product settings: values that belong to the product, not to the code. Builds for release pass
# their own values; the defaults here are placeholders under the reserved .example domain.
set(SKYVANE_PRODUCT_NAME "Skyvane" CACHE STRING "Product title and folder word")
set(SKYVANE_VERSION "${PROJECT_VERSION}" CACHE STRING "Product version shown in the status bar")
set(SKYVANE_WEBSITE_URL "https://skyvane.example/" CACHE STRING "Product website")
set(SKYVANE_DOWNLOAD_URL "https://skyvane.example/download/" CACHE STRING "Download page")
# The update check reads the update text, and the main site's robots.txt (which can carry the same
# line as a crawler comment) only when the update text cannot be downloaded. https keeps the
# announced download page from being rewritten on the way.
set(SKYVANE_UPDATE_URL "https://update.skyvane.example/skyvane/updatescenter.txt" CACHE STRING "Update text address")
set(SKYVANE_UPDATE_FALLBACK_URL "https://skyvane.example/robots.txt" CACHE STRING "Fallback update text address")
set(SKYVANE_SUPPORT_URL "https://skyvane.example/support/" CACHE STRING "Support / donation page")
set(SKYVANE_PROGRAM_PAGE_URL "https://skyvane.example/" CACHE STRING "Program page; each language adds its folder (en/, ro/, ...)")
set(SKYVANE_CONTACT_EMAIL "contact@skyvane.example" CACHE STRING "Maker's contact address on the About page")
set(SKYVANE_DEVELOPER "Skyvane developers" CACHE STRING "Developer line on the About page")
set(SKYVANE_LICENSE "Freeware" CACHE STRING "Licence line on the About page")
set(SKYVANE_INSTANCE_NAME "skyvane_already_running" CACHE STRING "Single-instance object name")
