# shellcheck shell=bash
# pdfpages.sh: sourced by the scripts that read many sheets back from one PDF.
#
# pdf_pages_are WORK SHEETDUMP PDF SHEET...: the PDF has one page for each SHEET (a file of
# `sheetdump sheet N`), and each page's text shows its sheet, cell for cell; WORK is a folder for
# the pages taken apart. Says what differs and fails otherwise. Needs pdfinfo, pdfseparate and
# pdftotext (poppler-utils).
pdf_pages_are() {
    local work=$1 sheetdump=$2 pdf=$3 page=0 sheet count
    shift 3
    count=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    [[ $count == "$#" ]] || {
        echo "$pdf has ${count:-no} pages, not $#"
        return 1
    }
    for sheet; do
        page=$((page + 1))
        pdfseparate -f "$page" -l "$page" "$pdf" "$work/page.pdf" &&
            pdftotext -bbox "$work/page.pdf" "$work/page.html" &&
            python3 "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e.py" --sheetdump "$sheetdump" \
                pdf "$work/page.html" "$sheet" || {
            echo "page $page is not ${sheet##*/}"
            return 1
        }
    done
}
