// SPDX-License-Identifier: LGPL-2.1-or-later
#include "products.h"

#include <QCoreApplication>

namespace spinview {

namespace {

// Bands at this percentage show the full-price wording in bandPriceText() instead of a percentage.
constexpr int fullPricePercent = 100;

// The context of the price list's texts.
struct Products
{
    // Gives Products a static tr() in the "Products" context, the context in which
    // QT_TRANSLATE_NOOP marks the names below, so the marked source texts are what tr() looks up.
    Q_DECLARE_TR_FUNCTIONS(Products)
};

// Each component is translated as it is built and sold with volume discount; the version is taken
// as written.
Product component(const char *name, const char *description, const char16_t *version, qint32 price)
{
    return { Products::tr(name), Products::tr(description), QString::fromUtf16(version),
        Pricing::VolumeDiscount, price };
}

} // namespace

const QList<Product> &components()
{
    // Built once on the first call, so its texts are in the language loaded then; the reference
    // stays valid for the rest of the program.
    static const QList<Product> table {
        component(QT_TRANSLATE_NOOP("Products", "Zerezivu 里程表控件"),
            QT_TRANSLATE_NOOP("Products", "数字轮里程表，可跳变或滚动到新值"), u"3.0", 350),
        component(QT_TRANSLATE_NOOP("Products", "Lumidex LED 数码管控件"),
            QT_TRANSLATE_NOOP("Products", "七段与十四段 LED 数码显示"), u"4.1", 200),
        component(QT_TRANSLATE_NOOP("Products", "Glisso 滑块控件"),
            QT_TRANSLATE_NOOP("Products", "水平或垂直滑块，带刻度与数值提示"), u"2.0", 200),
        component(QT_TRANSLATE_NOOP("Products", "Aurelon 指针仪表控件"),
            QT_TRANSLATE_NOOP("Products", "圆形或扇形刻度盘，指针平滑摆动"), u"2.5", 600),
        component(QT_TRANSLATE_NOOP("Products", "Horado 模拟时钟控件"),
            QT_TRANSLATE_NOOP("Products", "表盘时钟，可设时区与闹钟"), u"1.8", 500),
        component(QT_TRANSLATE_NOOP("Products", "Sonaro 电平表控件"),
            QT_TRANSLATE_NOOP("Products", "立体声电平条，带峰值保持"), u"3.1", 500),
        component(QT_TRANSLATE_NOOP("Products", "Chronix 数字时钟控件"),
            QT_TRANSLATE_NOOP("Products", "LED 风格的日期与时间显示"), u"2.2", 400),
        component(QT_TRANSLATE_NOOP("Products", "Barrex 柱状仪表控件"),
            QT_TRANSLATE_NOOP("Products", "分段柱状条，可设报警区间"), u"2.4", 650),
        component(QT_TRANSLATE_NOOP("Products", "Rotavo 旋钮控件"),
            QT_TRANSLATE_NOOP("Products", "可拖动旋转的调节旋钮"), u"1.5", 450),
        component(QT_TRANSLATE_NOOP("Products", "Scrivo 跑马灯控件"),
            QT_TRANSLATE_NOOP("Products", "点阵字幕，文字循环滚动"), u"2.0", 350),
        component(QT_TRANSLATE_NOOP("Products", "Bussolo 罗盘控件"),
            QT_TRANSLATE_NOOP("Products", "方位罗盘与航向指示"), u"1.1", 600),
        component(QT_TRANSLATE_NOOP("Products", "Termica 温度计控件"),
            QT_TRANSLATE_NOOP("Products", "液柱温度计，摄氏与华氏刻度"), u"1.2", 400),
        component(QT_TRANSLATE_NOOP("Products", "Clikka 拨动开关控件"),
            QT_TRANSLATE_NOOP("Products", "拨动、跷板与按键式开关"), u"1.4", 450),
        component(QT_TRANSLATE_NOOP("Products", "Fanalo 指示灯控件"),
            QT_TRANSLATE_NOOP("Products", "圆形或方形状态灯，可闪烁"), u"1.6", 350),
        component(QT_TRANSLATE_NOOP("Products", "Tracemo 趋势图控件"),
            QT_TRANSLATE_NOOP("Products", "实时滚动曲线，多通道记录"), u"3.3", 1400),
    };
    return table;
}

const QList<Product> &products()
{
    // The pack comes first, priced per set at firstSetPrice; its description counts components(),
    // so that table is built before this one, and the list holds 1 + 15 = 16 products.
    static const QList<Product> table = [] {
        QList<Product> list { { componentPackName(),
            Products::tr("全套 %1 个控件，含示例程序与帮助").arg(componentCount()), QStringLiteral("3.0"),
            Pricing::PerSet, firstSetPrice } };
        list.append(components());
        return list;
    }();
    return table;
}

int componentCount() { return int(components().size()); }

QString componentPackName() { return Products::tr("Brantor Vell 控件大全"); }

const QList<DiscountBand> &discountBands()
{
    // Each band starts one unit after the previous one ends and the last is open, so every unit
    // falls in exactly one band: the 12th unit of a product falls in {11, 20, 40} and costs 40
    // percent of its unit price.
    static const QList<DiscountBand> bands {
        { 1, 1, fullPricePercent },
        { 2, 10, 50 },
        { 11, 20, 40 },
        { 21, 30, 30 },
        { 31, 40, 20 },
        { 41, 50, 15 },
        { 51, 0, 10 },
    };
    return bands;
}

QString unitRangeText(const DiscountBand &band)
{
    // The open band is tested first; otherwise {51, 0} would fall through to a range ending at 0.
    if (band.lastUnit == 0)
        return Products::tr("第 %1 份起").arg(band.firstUnit);
    if (band.lastUnit == band.firstUnit)
        return Products::tr("第 %1 份").arg(band.firstUnit);
    // The two arg() calls fill %1 and then %2, so {2, 10, 50} covers units 2 to 10.
    return Products::tr("第 %1–%2 份").arg(band.firstUnit).arg(band.lastUnit);
}

QString bandPriceText(const DiscountBand &band)
{
    if (band.pricePercent == fullPricePercent)
        return Products::tr("全价");
    return Products::tr("单价的 %1%").arg(band.pricePercent);
}

QString makerName() { return Products::tr("Brantor Vell 软件工作室"); }

QUrl homePage() { return QUrl(QStringLiteral("https://brantorvell.example")); }

QStringList contactLines()
{
    return {
        Products::tr("地址：林门市港湾路 88 号 12 室"),
        Products::tr("电话：+1 555 0134    传真：+1 555 0135"),
        Products::tr("电子邮件：support@brantorvell.example"),
    };
}

} // namespace spinview
