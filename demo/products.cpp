#include "products.h"

namespace spinview {

namespace {

constexpr int priceDecimals = 2;

} // namespace

const QList<Product> &products()
{
    static const QList<Product> table {
        { QStringLiteral("Zerezivu 里程表控件"), QStringLiteral("数字轮里程表，可跳变或滚动到新值"),
            QStringLiteral("3.0"), 380.00 },
        { QStringLiteral("Aurelon 指针仪表控件"), QStringLiteral("圆形或扇形刻度盘，指针平滑摆动"),
            QStringLiteral("2.5"), 420.00 },
        { QStringLiteral("Lumidex LED 数码管控件"), QStringLiteral("七段与十四段 LED 数码显示"),
            QStringLiteral("4.1"), 260.00 },
        { QStringLiteral("Glisso 滑块控件"), QStringLiteral("水平或垂直滑块，带刻度与数值提示"),
            QStringLiteral("2.0"), 180.00 },
        { QStringLiteral("Horado 模拟时钟控件"), QStringLiteral("表盘时钟，可设时区与闹钟"),
            QStringLiteral("1.8"), 220.00 },
        { QStringLiteral("Chronix 数字时钟控件"), QStringLiteral("LED 风格的日期与时间显示"),
            QStringLiteral("2.2"), 160.00 },
        { QStringLiteral("Sonaro 电平表控件"), QStringLiteral("立体声电平条，带峰值保持"),
            QStringLiteral("3.1"), 290.00 },
        { QStringLiteral("Rotavo 旋钮控件"), QStringLiteral("可拖动旋转的调节旋钮"), QStringLiteral("1.5"),
            200.00 },
        { QStringLiteral("Termica 温度计控件"), QStringLiteral("液柱温度计，摄氏与华氏刻度"),
            QStringLiteral("1.2"), 150.00 },
        { QStringLiteral("Barrex 柱状仪表控件"), QStringLiteral("分段柱状条，可设报警区间"),
            QStringLiteral("2.4"), 170.00 },
        { QStringLiteral("Scrivo 跑马灯控件"), QStringLiteral("点阵字幕，文字循环滚动"),
            QStringLiteral("2.0"), 240.00 },
        { QStringLiteral("Fanalo 指示灯控件"), QStringLiteral("圆形或方形状态灯，可闪烁"),
            QStringLiteral("1.6"), 90.00 },
        { QStringLiteral("Clikka 拨动开关控件"), QStringLiteral("拨动、跷板与按键式开关"),
            QStringLiteral("1.4"), 120.00 },
        { QStringLiteral("Tracemo 趋势图控件"), QStringLiteral("实时滚动曲线，多通道记录"),
            QStringLiteral("3.3"), 560.00 },
        { QStringLiteral("Bussolo 罗盘控件"), QStringLiteral("方位罗盘与航向指示"), QStringLiteral("1.1"),
            230.00 },
        { QStringLiteral("Tempex 秒表控件"), QStringLiteral("计时、倒计时与分段计时"), QStringLiteral("2.1"),
            140.00 },
    };
    return table;
}

QString componentPackName() { return QStringLiteral("Brantor Vell 控件大全"); }

const QList<DiscountBand> &discountBands()
{
    static const QList<DiscountBand> bands {
        { 1, 1, 0 },
        { 2, 4, 5 },
        { 5, 9, 10 },
        { 10, 19, 15 },
        { 20, 49, 20 },
        { 50, 99, 25 },
        { 100, 0, 30 },
    };
    return bands;
}

int discountPercent(int quantity)
{
    int percent = 0;
    // The bands ascend, so the last one that the quantity reaches applies.
    for (const DiscountBand &band : discountBands()) {
        if (quantity >= band.minimumQuantity)
            percent = band.percent;
    }
    return percent;
}

QString quantityRangeText(const DiscountBand &band)
{
    if (band.maximumQuantity == 0)
        return QStringLiteral("%1 以上").arg(band.minimumQuantity);
    if (band.maximumQuantity == band.minimumQuantity)
        return QString::number(band.minimumQuantity);
    return QStringLiteral("%1–%2").arg(band.minimumQuantity).arg(band.maximumQuantity);
}

QString formatPrice(double amount)
{
    // Fixed notation with the C locale: always a point, never grouping.
    return QString::number(amount, 'f', priceDecimals);
}

QString makerName() { return QStringLiteral("Brantor Vell 软件工作室"); }

QUrl homePage() { return QUrl(QStringLiteral("https://brantorvell.example")); }

QStringList contactLines()
{
    return {
        QStringLiteral("地址：林门市港湾路 88 号 12 室"),
        QStringLiteral("电话：+1 555 0134    传真：+1 555 0135"),
        QStringLiteral("电子邮件：support@brantorvell.example"),
    };
}

} // namespace spinview
