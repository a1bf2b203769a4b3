// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class OdometerSite;

namespace zol {
class Picture;
} // namespace zol

// The odometer in a Qt Quick scene: a framed row of digit wheels showing
// `value`, jumping or rolling to each new one. It drives the same control as
// ZerEzivuWidget, with the same properties under the same names, ranges and
// side effects; a value outside a property's range is ignored and reported
// with a QML warning.
//
// Size: implicitWidth and implicitHeight are the control's own size. Given
// another size (anchors, a layout, width/height) the frame follows that size
// and the cells keep their places; nothing is written back to width or height.
//
// It follows where it stands, as a widget follows its parent: system colours
// come from the item's palette (an ApplicationWindow's, say), the font from
// the enclosing control or window until one is set; a disabled item is drawn
// greyed and an item with the active focus shows a focus frame.
//
// Colours are QML colours; pictures are URLs (file:, qrc: or relative to the
// QML document), whose picture is loaded at once: a URL that cannot be read
// gives a warning and changes nothing. A source reads empty once the picture
// it loaded has been replaced (a wheel colour or a wheel preset, a back or
// reset colour).
//
// The scene graph shows the control's image as one texture; while wheels
// turn, each shows a window on its look's strip of digits, a texture all
// items of that look in the window share, so a roll's tick uploads nothing.
class Odometer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoRedraw READ autoRedraw WRITE setAutoRedraw NOTIFY autoRedrawChanged)
    Q_PROPERTY(
        QUrl mouseIconSource READ mouseIconSource WRITE setMouseIconSource NOTIFY mouseIconSourceChanged)
    Q_PROPERTY(MousePointer mousePointer READ mousePointer WRITE setMousePointer NOTIFY mousePointerChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(LineStyle inLineStyle READ inLineStyle WRITE setInLineStyle NOTIFY inLineStyleChanged)
    Q_PROPERTY(LineStyle outLineStyle READ outLineStyle WRITE setOutLineStyle NOTIFY outLineStyleChanged)
    Q_PROPERTY(int inLineWidth READ inLineWidth WRITE setInLineWidth NOTIFY inLineWidthChanged)
    Q_PROPERTY(int outLineWidth READ outLineWidth WRITE setOutLineWidth NOTIFY outLineWidthChanged)
    Q_PROPERTY(QColor borderLight READ borderLight WRITE setBorderLight NOTIFY borderLightChanged)
    Q_PROPERTY(QColor borderShadow READ borderShadow WRITE setBorderShadow NOTIFY borderShadowChanged)
    Q_PROPERTY(int digitNum READ digitNum WRITE setDigitNum NOTIFY digitNumChanged)
    Q_PROPERTY(QColor digitColor READ digitColor WRITE setDigitColor NOTIFY digitColorChanged)
    // A preset replaces the wheel colour and picture, and a wheel colour
    // drops the picture: QML sets properties in the order they are written,
    // so write wheelLibrary first, then wheelColor, then wheelSource.
    Q_PROPERTY(WheelPreset wheelLibrary READ wheelLibrary WRITE setWheelLibrary NOTIFY wheelLibraryChanged)
    Q_PROPERTY(QColor wheelColor READ wheelColor WRITE setWheelColor NOTIFY wheelColorChanged)
    Q_PROPERTY(QUrl wheelSource READ wheelSource WRITE setWheelSource NOTIFY wheelSourceChanged)
    Q_PROPERTY(int digitHeight READ digitHeight WRITE setDigitHeight NOTIFY digitHeightChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(
        int digitSeparation READ digitSeparation WRITE setDigitSeparation NOTIFY digitSeparationChanged)
    // Until a font is set, the font of the enclosing control or
    // ApplicationWindow, else the application's; reset goes back to it.
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)
    Q_PROPERTY(int digitWidth READ digitWidth WRITE setDigitWidth NOTIFY digitWidthChanged)
    Q_PROPERTY(DigitShape digitShape READ digitShape WRITE setDigitShape NOTIFY digitShapeChanged)
    Q_PROPERTY(int decayStep READ decayStep WRITE setDecayStep NOTIFY decayStepChanged)
    Q_PROPERTY(int wheelStep READ wheelStep WRITE setWheelStep NOTIFY wheelStepChanged)
    Q_PROPERTY(bool decayEnabled READ decayEnabled WRITE setDecayEnabled NOTIFY decayEnabledChanged)
    Q_PROPERTY(int decayRate READ decayRate WRITE setDecayRate NOTIFY decayRateChanged)
    Q_PROPERTY(DigitStyle digitStyle READ digitStyle WRITE setDigitStyle NOTIFY digitStyleChanged)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(QUrl backSource READ backSource WRITE setBackSource NOTIFY backSourceChanged)
    Q_PROPERTY(bool resetEnabled READ resetEnabled WRITE setResetEnabled NOTIFY resetEnabledChanged)
    Q_PROPERTY(QUrl resetSource READ resetSource WRITE setResetSource NOTIFY resetSourceChanged)
    Q_PROPERTY(QColor resetColor READ resetColor WRITE setResetColor NOTIFY resetColorChanged)
    // The number the wheels show, with its decimal point; during a roll the
    // number reached so far.
    Q_PROPERTY(QString displayedText READ displayedText NOTIFY displayedTextChanged)
    Q_PROPERTY(bool rolling READ rolling NOTIFY rollingChanged)
    // How the wheels move during a roll: on the roll timer's ticks, or with
    // time at every frame of the window.
    Q_PROPERTY(Motion motion READ motion WRITE setMotion NOTIFY motionChanged)

public:
    // The same names and numbers as ZerEzivuWidget's.
    // SteppedMotion: the wheels turn a share of a digit (wheelStep) or jump
    // a step of units at each tick of decayRate. SmoothMotion: they move
    // with time, drawn at every frame of the window at sub-digit positions;
    // a roll takes as long as its ticks would, eases in and out, and a new
    // value turns it from where it stands at the speed it has. A hidden
    // item draws no frames; its roll still ends on time.
    enum Motion : int {
        SteppedMotion = 0,
        SmoothMotion = 1,
    };
    Q_ENUM(Motion)
    enum DigitShape : int {
        Rectangle = 0,
        Ellipse = 1,
        RoundedRectangle = 2,
    };
    Q_ENUM(DigitShape)
    enum LineStyle : int {
        RaisedLine = 1,
        SunkenLine = 2,
    };
    Q_ENUM(LineStyle)
    enum DigitStyle : int {
        PlainDigits = 0,
        RaisedDigits = 1,
        SunkenDigits = 2,
    };
    Q_ENUM(DigitStyle)
    enum WheelPreset : int {
        CustomWheels = 0,
        BlackWheels = 1,
        BlueWheels = 2,
        RedWheels = 3,
        YellowWheels = 4,
    };
    Q_ENUM(WheelPreset)
    enum MousePointer : int {
        DefaultPointer = 0,
        ArrowPointer = 1,
        CrossPointer = 2,
        IBeamPointer = 3,
        IconPointer = 4,
        SizePointer = 5,
        SizeNeSwPointer = 6,
        SizeNsPointer = 7,
        SizeNwSePointer = 8,
        SizeWePointer = 9,
        UpArrowPointer = 10,
        HourglassPointer = 11,
        NoDropPointer = 12,
        ArrowHourglassPointer = 13,
        ArrowQuestionPointer = 14,
        SizeAllPointer = 15,
        CustomPointer = 99,
    };
    Q_ENUM(MousePointer)

    explicit Odometer(QQuickItem *parent = nullptr);
    ~Odometer() override;

    bool autoRedraw() const;
    void setAutoRedraw(bool autoRedraw);
    QUrl mouseIconSource() const;
    void setMouseIconSource(const QUrl &source);
    MousePointer mousePointer() const;
    void setMousePointer(MousePointer pointer);
    int borderWidth() const;
    void setBorderWidth(int width);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    LineStyle inLineStyle() const;
    void setInLineStyle(LineStyle style);
    LineStyle outLineStyle() const;
    void setOutLineStyle(LineStyle style);
    int inLineWidth() const;
    void setInLineWidth(int width);
    int outLineWidth() const;
    void setOutLineWidth(int width);
    QColor borderLight() const;
    void setBorderLight(const QColor &color);
    QColor borderShadow() const;
    void setBorderShadow(const QColor &color);
    int digitNum() const;
    void setDigitNum(int count);
    QColor digitColor() const;
    void setDigitColor(const QColor &color);
    WheelPreset wheelLibrary() const;
    void setWheelLibrary(WheelPreset preset);
    QColor wheelColor() const;
    void setWheelColor(const QColor &color);
    QUrl wheelSource() const;
    void setWheelSource(const QUrl &source);
    int digitHeight() const;
    void setDigitHeight(int height);
    int decimals() const;
    void setDecimals(int decimals);
    double value() const;
    // The latest value wins: one that comes while the wheels roll is taken,
    // and the roll turns toward it.
    void setValue(double value);
    int digitSeparation() const;
    void setDigitSeparation(int separation);
    QFont font() const;
    void setFont(const QFont &font);
    void resetFont();
    int digitWidth() const;
    void setDigitWidth(int width);
    DigitShape digitShape() const;
    void setDigitShape(DigitShape shape);
    int decayStep() const;
    void setDecayStep(int step);
    int wheelStep() const;
    void setWheelStep(int step);
    bool decayEnabled() const;
    void setDecayEnabled(bool enabled);
    int decayRate() const;
    void setDecayRate(int milliseconds);
    DigitStyle digitStyle() const;
    void setDigitStyle(DigitStyle style);
    QColor backColor() const;
    void setBackColor(const QColor &color);
    QUrl backSource() const;
    void setBackSource(const QUrl &source);
    bool resetEnabled() const;
    void setResetEnabled(bool enabled);
    QUrl resetSource() const;
    void setResetSource(const QUrl &source);
    QColor resetColor() const;
    void setResetColor(const QColor &color);
    QString displayedText() const;
    bool rolling() const;
    Motion motion() const;
    void setMotion(Motion motion);

    void classBegin() override;
    void componentComplete() override;

public Q_SLOTS:
    // Value to 0 at once, any roll stopped, then resetPressed().
    void reset();
    // Repaints the control whatever autoRedraw holds.
    void refresh();
    // The About box and the control's property dialog (titled with the
    // item's objectName), modal. In a program without a QApplication no
    // dialog can be shown: a QML warning says so.
    void showAbout();
    void showPropertyPages();

Q_SIGNALS:
    // The control's events, with their arguments by value: the names of
    // ZerEzivuWidget's by-value signals, so that handlers read the same in
    // both. Coordinates are the item's own.
    void resetPressed();
    void clicked();
    void doubleClicked();
    void keyDownNotified(int keyCode, int shift);
    void keyPressNotified(int keyAscii);
    void keyUpNotified(int keyCode, int shift);
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    // The wheels came to rest: a roll reached its target or was stopped.
    void rollFinished();

    void autoRedrawChanged();
    void mouseIconSourceChanged();
    void mousePointerChanged();
    void borderWidthChanged();
    void borderColorChanged();
    void inLineStyleChanged();
    void outLineStyleChanged();
    void inLineWidthChanged();
    void outLineWidthChanged();
    void borderLightChanged();
    void borderShadowChanged();
    void digitNumChanged();
    void digitColorChanged();
    void wheelLibraryChanged();
    void wheelColorChanged();
    void wheelSourceChanged();
    void digitHeightChanged();
    void decimalsChanged();
    void valueChanged();
    void digitSeparationChanged();
    void fontChanged();
    void digitWidthChanged();
    void digitShapeChanged();
    void decayStepChanged();
    void wheelStepChanged();
    void decayEnabledChanged();
    void decayRateChanged();
    void digitStyleChanged();
    void backColorChanged();
    void backSourceChanged();
    void resetEnabledChanged();
    void resetSourceChanged();
    void resetColorChanged();
    void displayedTextChanged();
    void rollingChanged();
    void motionChanged();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void releaseResources() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};
