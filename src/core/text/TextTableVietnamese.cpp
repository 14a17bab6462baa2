// Vietnamese texts (tiếng Việt), precomposed so that older Windows fonts place the tone marks.
#include "core/text/TextRows.h"

namespace skyvane::text_rows {
namespace {

// nullptr: composed from product values in FillRow. Long texts are split into adjacent literals.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const wchar_t* const kVietnamese[kEntryCount] = {
    /*   0 */ nullptr,  // product title
    /*   1 */ L"Cấu hình",
    /*   2 */ L"Thiết bị đã kết nối",
    /*   3 */ L"Cài đặt",
    /*   4 */ L"Thông tin",
    /*   5 */ L"",
    /*   6 */ L"",
    /*   7 */ L"Tên WiFi (SSID)",
    /*   8 */ L"Mật khẩu",
    /*   9 */ L"Nguồn Internet",
    /*  10 */ L"Ghi nhớ thông tin đã nhập",
    /*  11 */ L"Phát Wi-Fi đã lưu khi khởi động chương trình",
    /*  12 */ L"Hiện mật khẩu",
    /*  13 */ L"Ẩn mật khẩu",
    /*  14 */ L"Phát Wifi",
    /*  15 */ L"Dừng phát Wifi ",
    /*  16 */ L"Ít nhất 8 ký tự",
    /*  17 */ L"Không truy cập Internet (Ad-hoc)",
    /*  18 */ L"Kết nối Internet tốt nhất",
    /*  19 */ L"Mật khẩu phải có ít nhất 8 ký tự",
    /*  20 */ L"Mật khẩu không được dài quá 30 ký tự",
    /*  21 */ L"Mật khẩu không được chứa ký tự đặc biệt như , <, >, //",
    /*  22 */ L"Tên Wi-Fi phải có ít nhất 1 ký tự",
    /*  23 */ L"Tên Wi-Fi không được dài quá 30 ký tự",
    /*  24 */ L"Tên Wi-Fi chỉ được chứa các ký tự đặc biệt sau: -_.",
    /*  25 */ L"Làm mới danh sách kết nối",
    /*  26 */ L"Bạn phải chọn một tùy chọn hoặc một mạng trong danh sách kết nối",
    /*  27 */ L"Làm mới",
    /*  28 */ L"Thiết bị kết nối:",
    /*  29 */ L"",
    /*  30 */ L"",
    /*  31 */ L"Ngôn ngữ:",
    /*  32 */ L"Chạy khi khởi động Windows",
    /*  33 */ L"Đặt lại cài đặt Wi-Fi",
    /*  34 */ L"Cấu hình IP",
    /*  35 */ L"Tự gán địa chỉ IP cho điểm truy cập WiFi",
    /*  36 */ L"Tiếng Anh",
    /*  37 */ L"Tiếng Rumani",
    /*  38 */ L"Tiếng Pháp",
    /*  39 */ L"Tiếng Ba Lan",
    /*  40 */ L"Tiếng Việt",
    /*  41 */ L"Ứng dụng đã sẵn sàng quản lý các điểm truy cập WiFi",
    /*  42 */ L"Bộ điều hợp không dây không hỗ trợ mạng được lưu trữ",
    /*  43 */ L"Không có kết nối Internet",
    /*  44 */ L"Lỗi không xác định",
    /*  45 */ L"Không thể kết nối tới trung tâm cập nhật",
    /*  46 */ L"Ít nhất 8 ký tự",
    /*  47 */ L"Tự động kiểm tra cập nhật",
    /*  48 */ L"* Dùng ",
    /*  49 */ L" làm địa chỉ IPv4 - nên khởi động lại máy tính",
    /*  50 */ L" đã có: ",
    /*  51 */ nullptr,  // About page, first half
    /*  52 */ L"<br/></font>",
    /*  53 */ L"Đang tạo điểm truy cập ảo",
    /*  54 */ L"Đang áp dụng chia sẻ kết nối Internet",
    /*  55 */ L"Đang kích hoạt Wi-Fi",
    /*  56 */ L"Một điểm truy cập đang chạy trên máy tính này",
    /*  57 */ L"Đang kiểm tra cấu hình điểm truy cập",
    /*  58 */ L"Đang tắt kết nối Internet đã chia sẻ trước đó",
    /*  59 */ L"Ứng dụng đã sẵn sàng kích hoạt điểm truy cập ảo",
    /*  60 */ L"Lỗi",
    /*  61 */ L"Thông báo",
    /*  62 */ L"Không thể khởi động điểm truy cập",
    /*  63 */ L"Không thể tạo điểm truy cập",
    /*  64 */ L"Không thể khởi động điểm truy cập",
    /*  65 */ L"Đã đặt lại cấu hình WLAN",
    /*  66 */ L"Không thể đặt lại cấu hình WLAN",
    /*  67 */ L"Không thể đặt lại chia sẻ kết nối Internet",
    /*  68 */ L"Chưa đặt lại được IP WLAN cục bộ",
    /*  69 */ L"Ứng dụng cần quyền quản trị viên",
    /*  70 */ L"Đang kiểm tra cấu hình không dây",
    /*  71 */ L"Số thiết bị tối đa",
    /*  72 */ L"Không có điểm truy cập hoạt động",
    /*  73 */ L" đang hoạt động",
    /*  74 */ L"Chi tiết",
    /*  75 */ L"Chi tiết điểm truy cập",
    /*  76 */ L"Tên SSID: ",
    /*  77 */ L"Số thiết bị tối đa: ",
    /*  78 */ L"Xác thực: ",
    /*  79 */ L"Mã hóa: ",
    /*  80 */ L"BSSID: ",
    /*  81 */ L"Kênh: ",
    /*  82 */ L"Khóa bảo mật người dùng: ",
    /*  83 */ L"Khóa bảo mật hệ thống: ",
    /*  84 */ L"Đóng",
    /*  85 */ L"Thu nhỏ xuống khay hệ thống khi thoát nếu điểm truy cập đang bật",
    /*  86 */ L"Kết nối được chia sẻ: ",
    /*  87 */ L"Không có kết nối nào được chia sẻ với điểm truy cập.",
    /*  88 */ L"Việc đặt lại đã được thực hiện trước đó",
    /*  89 */ L"Thông báo",
    /*  90 */ L"Lỗi",
    /*  91 */ L"Đã có phiên bản mới. Bạn có muốn tải về không?",
    /*  92 */ L"Xác nhận cập nhật",
    /*  93 */ L"Không thể truy cập trung tâm cập nhật",
    /*  94 */ L"Không mở được trang web đích",
    /*  95 */ L"Đang xác thực...",
    /*  96 */ L"Không hiện lại thông báo này",
    /*  97 */ L"CÓ",
    /*  98 */ L"KHÔNG",
    /*  99 */ L"Không thể đặt lại cài đặt Wi-Fi khi điểm truy cập đang hoạt động",
    /* 100 */ nullptr,  // About page, second half
    /* 101 */ L"Đang khởi động dịch vụ Wireless AutoConfig",
    /* 102 */ L"Chưa cài bộ điều hợp không dây hoặc bộ điều hợp đã bị tắt",
    /* 103 */ L"Không thể khởi động dịch vụ Wireless AutoConfig",
    /* 104 */ nullptr,  // built around the product title
    /* 105 */ L"Phiên bản ",
    /* 106 */ L"* Không có điểm truy cập nào được bật ",
    /* 107 */ L"Ứng dụng",
    /* 108 */ L"Chung",
    /* 109 */ L"Tự động làm mới danh sách thiết bị đã kết nối",
    /* 110 */
    L"Không thể thay đổi cấu hình IP khi điểm truy cập đang hoạt động. Hãy dừng điểm truy cập rồi thử "
    L"lại.",
    /* 111 */ L"Địa chỉ IP:",
    /* 112 */ nullptr,  // program page in this language
    /* 113 */ L"Không thể áp dụng chia sẻ Internet. Điểm truy cập đang chạy là mạng ad hoc.",
    /* 114 */ L"Chi tiết",
    /* 115 */
    L"Thiết lập này sẽ cố định địa chỉ IP dùng cho các kết nối tới điểm truy cập. Chỉ chọn tùy chọn "
    L"này nếu điểm truy cập đã tạo không nhận kết nối hoặc không chia sẻ được Internet.\n\n Bạn có chắc "
    L"muốn thực hiện thao tác này?",
    /* 116 */ L"Để áp dụng tùy chọn này, trước tiên phải dừng điểm truy cập đang chạy!",
    /* 117 */ L"Hiển thị ứng dụng",
    /* 118 */ L"Thiết bị",
    /* 119 */ L"Thu nhỏ »",
    /* 120 */ L"Tạo mật khẩu mạnh",
    /* 121 */ L"Tạo và quản lý điểm truy cập Wi-Fi ảo",
    /* 122 */ L"Giảm thiểu tới khay hệ thống",
    /* 123 */ nullptr,  // product title + notice
    /* 124 */ L"Không xác định",
    /* 125 */ L"",
    /* 126 */ L"",
    /* 127 */ L"",
    /* 128 */ L"",
    /* 129 */ L"",
    /* 130 */ L"Tiếng Tây Ban Nha",
    /* 131 */ L"",
    /* 132 */ L"",
    /* 133 */ L"",
    /* 134 */ L"",
    /* 135 */ L"",
    /* 136 */ L"",
    /* 137 */ L"",
    /* 138 */ L"",
    /* 139 */ L"",
    /* 140 */ L"",
    /* 141 */ L"Khởi động lại điểm truy cập khi bị dừng bất ngờ",
    /* 142 */ L"Tên kết nối chứa ký tự không dùng được khi chia sẻ",
    /* 143 */ L"",
    /* 144 */ L"",
    /* 145 */ L"",
    /* 146 */ L"",
    /* 147 */ L"",
    /* 148 */ L"",
    /* 149 */ L"",
};
// NOLINTEND(bugprone-suspicious-missing-comma)

const ComposedWords kVietnameseWords = {
    /* languageFolder */ L"vi",
    /* aboutTitle */ L"Thông tin",
    /* detailsHeading */ L"Thông tin ứng dụng",
    /* colon */ L":",
    /* versionLabel */ L"Phiên bản: ",
    /* licenceLabel */ L"Giấy phép: ",
    /* languagesLine */
    L"Ngôn ngữ: tiếng Anh, tiếng Rumani, tiếng Pháp, tiếng Ba Lan, tiếng Việt, tiếng Tây Ban Nha",
    /* compatibilityLine */ L"Tương thích: Windows Vista, 7, 8, 8.1, 10",
    /* developerLabel */ L"Nhà phát triển: ",
    /* officialPage */ L" trang chính thức",
    /* mailLabel */ L"Email: ",
    /* donation */ L"Ủng hộ tác giả",
    /* donationNote */ L" (phiên bản mới sẽ ra mắt nhanh hơn)",
    /* descriptionHeading */ L"Mô tả",
    /* titleLead */ L"Ứng dụng ",
    /* description */
    L" cho phép tạo mạng Wi-Fi chỉ bằng bộ điều hợp không dây của máy tính, nhờ đó không cần dùng bộ "
    L"định tuyến (router). Mạng được tạo có thể là mạng cục bộ (Ad-hoc), dùng để kết nối nhiều máy "
    L"tính với nhau (ví dụ để chuyển dữ liệu từ máy này sang máy khác), hoặc là mạng chia sẻ kết nối "
    L"Internet cho mọi thiết bị đã kết nối.",
    /* mainUse */
    L"Trường hợp sử dụng chính là: từ một máy tính có bộ điều hợp không dây đang kết nối Internet - "
    L"qua LAN bằng cáp mạng, hoặc qua USB bằng modem USB - tạo ra một mạng Wi-Fi (HotSpot) để chia sẻ "
    L"Internet cho mọi máy tính, điện thoại thông minh và máy tính bảng kết nối vào mạng.",
    /* readMore */ L"Xem thêm",
    /* resourceStateBefore */ L"Một tài nguyên của hệ thống không ở trạng thái phù hợp để kích hoạt mạng ",
    /* resourceStateAfter */
    L". Hãy kiểm tra xem Microsoft Hosted Network Virtual Adapter đã được bật trong Trình quản lý "
    L"Thiết bị chưa. \n\nLỗi nội bộ: Nhóm hoặc tài nguyên không ở trạng thái phù hợp để thực hiện thao "
    L"tác được yêu cầu.",
    /* minimizedNotice */ L" đã được thu nhỏ xuống khay hệ thống vì có điểm truy cập đang hoạt động.",
};

}  // namespace

// The position in the array is the entry number that readers ask for: UpdateLineHtml uses 105 and
// 50, AboutPageHtml uses 51, 52 and 100. The numbers written beside the texts are comments that
// nothing checks. The lint check for a missing comma is switched off around the array, so a comma
// dropped after entry 49 would still compile: 49 and 50 would become one text, each later text
// would move down one place, position 105 would hold the text meant for 106, and the end of the
// array would be filled with a null.
void FillVietnameseRow(TextRow& row, const ProductTexts& product) {
    // The null entries (0, 51, 100, 104, 112 and 123) have no fixed text here, so the words and
    // the product values go along with the array; an empty literal is a text in its own right and
    // not a mark for composing. kVietnameseWords is initialized by position, so its order must
    // follow the fields of ComposedWords, whatever the names beside the values say. Blanks at the
    // ends of texts count: UpdateLineHtml adds none of its own, so "Phiên bản ", 2.0 and " đã có:
    // " join to "Phiên bản 2.0 đã có: ".
    FillRow(row, kVietnamese, kVietnameseWords, product);
}

}  // namespace skyvane::text_rows
