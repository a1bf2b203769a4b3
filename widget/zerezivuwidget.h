// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zerezivu_widget_export.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <type_traits>

class ZerEzivuWidgetPrivate;

// The odometer control and its site in one widget, for Qt programs that do
// not go through the component server. Every property of the control is a
// Q_PROPERTY of the same name and type, and every setter calls the control's
// own setter: values out of range are ignored and side effects are the same.
//
// The control's Enabled property is QWidget's own `enabled`: turning the
// widget off turns the control off, and the widget then looks disabled. It
// shows a focus frame while keys reach it.
//
// Size: the control decides it. Each time the control lays itself out the
// widget's size is fixed to the control's (QWidget::setFixedSize), so that
// layouts, resize() and Qt Designer see it snap back; with AutoRedraw false
// it follows at the next layout.
//
// Font: QWidget's font is the control's Font, and Qt's rule decides it. A
// new widget starts with the font it inherits from its parent and the
// application, the ambient font of its container; until a font is chosen
// it takes its new parent's font when it is put into another one. A font
// chosen for the widget wins and is kept, whatever its parent does later:
// one set with QWidget::setFont (as code generated from a form file does;
// attributes the font leaves open come from the parent), by a style sheet
// or on the property pages. QWidget's font is the widget's only font
// property; fontChanged tells of each change.
//
// Colours: each colour property is a QColor, the colour it paints with, and
// takes any valid QColor (its alpha is dropped). Underneath the control
// keeps 32-bit colour values (0x00BBGGRR, or a system colour with the high
// bit set), which code reads and writes with the ...Value functions. A new
// widget's colours are system colours; they resolve through the widget's
// palette, and a change of it (the widget's or the application's) repaints
// the control at once. Resetting a colour property gives back the system
// colour of a new widget, and a form file holds only the colours chosen. Pictures are pixmaps, which Qt
// Designer stores in form files by path. The widget paints at the density of the device it is drawn on, also
// when rendered into a pixmap of a higher device pixel ratio.
class ZEREZIVU_WIDGET_EXPORT ZerEzivuWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool autoRedraw READ autoRedraw WRITE setAutoRedraw NOTIFY autoRedrawChanged)
    Q_PROPERTY(QPixmap mouseIcon READ mouseIcon WRITE setMouseIcon NOTIFY mouseIconChanged)
    Q_PROPERTY(MousePointer mousePointer READ mousePointer WRITE setMousePointer NOTIFY mousePointerChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    // Each colour as a QColor, and as the control's colour value (for
    // code, never stored: the colour property is).
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor RESET resetBorderColor NOTIFY
            borderColorChanged)
    Q_PROPERTY(quint32 borderColorValue READ borderColorValue WRITE setBorderColorValue NOTIFY
            borderColorChanged DESIGNABLE false STORED false)
    Q_PROPERTY(LineStyle inLineStyle READ inLineStyle WRITE setInLineStyle NOTIFY inLineStyleChanged)
    Q_PROPERTY(LineStyle outLineStyle READ outLineStyle WRITE setOutLineStyle NOTIFY outLineStyleChanged)
    Q_PROPERTY(int inLineWidth READ inLineWidth WRITE setInLineWidth NOTIFY inLineWidthChanged)
    Q_PROPERTY(int outLineWidth READ outLineWidth WRITE setOutLineWidth NOTIFY outLineWidthChanged)
    Q_PROPERTY(QColor borderLight READ borderLight WRITE setBorderLight RESET resetBorderLight NOTIFY
            borderLightChanged)
    Q_PROPERTY(quint32 borderLightValue READ borderLightValue WRITE setBorderLightValue NOTIFY
            borderLightChanged DESIGNABLE false STORED false)
    Q_PROPERTY(QColor borderShadow READ borderShadow WRITE setBorderShadow RESET resetBorderShadow NOTIFY
            borderShadowChanged)
    Q_PROPERTY(quint32 borderShadowValue READ borderShadowValue WRITE setBorderShadowValue NOTIFY
            borderShadowChanged DESIGNABLE false STORED false)
    Q_PROPERTY(int digitNum READ digitNum WRITE setDigitNum NOTIFY digitNumChanged)
    Q_PROPERTY(
        QColor digitColor READ digitColor WRITE setDigitColor RESET resetDigitColor NOTIFY digitColorChanged)
    Q_PROPERTY(quint32 digitColorValue READ digitColorValue WRITE setDigitColorValue NOTIFY digitColorChanged
            DESIGNABLE false STORED false)
    // Form files and uic's code set properties in this order, so a property
    // whose setter overrides another comes first: a wheel preset replaces
    // the wheel colour and picture, and a wheel or back colour drops the
    // picture.
    Q_PROPERTY(WheelPreset wheelLibrary READ wheelLibrary WRITE setWheelLibrary NOTIFY wheelLibraryChanged)
    Q_PROPERTY(
        QColor wheelColor READ wheelColor WRITE setWheelColor RESET resetWheelColor NOTIFY wheelColorChanged)
    Q_PROPERTY(quint32 wheelColorValue READ wheelColorValue WRITE setWheelColorValue NOTIFY wheelColorChanged
            DESIGNABLE false STORED false)
    Q_PROPERTY(QPixmap wheelPicture READ wheelPicture WRITE setWheelPicture NOTIFY wheelPictureChanged)
    Q_PROPERTY(int digitHeight READ digitHeight WRITE setDigitHeight NOTIFY digitHeightChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(
        int digitSeparation READ digitSeparation WRITE setDigitSeparation NOTIFY digitSeparationChanged)
    Q_PROPERTY(int digitWidth READ digitWidth WRITE setDigitWidth NOTIFY digitWidthChanged)
    Q_PROPERTY(DigitShape digitShape READ digitShape WRITE setDigitShape NOTIFY digitShapeChanged)
    Q_PROPERTY(int decayStep READ decayStep WRITE setDecayStep NOTIFY decayStepChanged)
    Q_PROPERTY(int wheelStep READ wheelStep WRITE setWheelStep NOTIFY wheelStepChanged)
    Q_PROPERTY(bool decayEnabled READ decayEnabled WRITE setDecayEnabled NOTIFY decayEnabledChanged)
    Q_PROPERTY(int decayRate READ decayRate WRITE setDecayRate NOTIFY decayRateChanged)
    Q_PROPERTY(DigitStyle digitStyle READ digitStyle WRITE setDigitStyle NOTIFY digitStyleChanged)
    Q_PROPERTY(
        QColor backColor READ backColor WRITE setBackColor RESET resetBackColor NOTIFY backColorChanged)
    Q_PROPERTY(quint32 backColorValue READ backColorValue WRITE setBackColorValue NOTIFY backColorChanged
            DESIGNABLE false STORED false)
    Q_PROPERTY(QPixmap backPicture READ backPicture WRITE setBackPicture NOTIFY backPictureChanged)
    Q_PROPERTY(bool resetEnabled READ resetEnabled WRITE setResetEnabled NOTIFY resetEnabledChanged)
    Q_PROPERTY(QPixmap resetPicture READ resetPicture WRITE setResetPicture NOTIFY resetPictureChanged)
    Q_PROPERTY(
        QColor resetColor READ resetColor WRITE setResetColor RESET resetResetColor NOTIFY resetColorChanged)
    Q_PROPERTY(quint32 resetColorValue READ resetColorValue WRITE setResetColorValue NOTIFY resetColorChanged
            DESIGNABLE false STORED false)
    // The site's window identifier: for code that hands it to a host, not
    // a property to design.
    Q_PROPERTY(int hWnd READ hWnd CONSTANT DESIGNABLE false STORED false)
    // The value for models and item views (QDataWidgetMapper, delegates):
    // value under the name forms and mappers know.
    Q_PROPERTY(double currentValue READ value WRITE setCurrentValue NOTIFY valueChanged
            USER true DESIGNABLE false STORED false)
    // The number the wheels show, with its decimal point.
    Q_PROPERTY(QString displayedText READ displayedText NOTIFY displayedTextChanged STORED false)
    // Whether the wheels roll.
    Q_PROPERTY(bool rolling READ rolling NOTIFY rollingChanged STORED false)
    // How the wheels move during a roll: on the roll timer's ticks, or with
    // time at every frame of the screen.
    Q_PROPERTY(Motion motion READ motion WRITE setMotion NOTIFY motionChanged)

public:
    // How a roll moves. SteppedMotion: the wheels turn a share of a digit
    // (wheelStep) or jump a step of units at each tick of decayRate, as
    // the control does in any host. SmoothMotion: they move with time,
    // drawn at every frame of the screen at sub-digit positions; a roll
    // takes as long as its ticks would, eases in and out, and a new value
    // turns it from where it stands at the speed it has. Both end on the
    // image a repaint of the value gives.
    enum Motion : int {
        SteppedMotion = 0,
        SmoothMotion = 1,
    };
    Q_ENUM(Motion)

    // The control's numbered settings by name. Setters take an int as well,
    // so code and form files that hold the numbers keep working.
    enum DigitShape : int {
        Rectangle = 0,
        Ellipse = 1,
        RoundedRectangle = 2,
    };
    Q_ENUM(DigitShape)
    // The two outlines of the frame.
    enum LineStyle : int {
        RaisedLine = 1, // light on the top and left
        SunkenLine = 2, // light on the bottom and right
    };
    Q_ENUM(LineStyle)
    // The relief of the cells.
    enum DigitStyle : int {
        PlainDigits = 0,
        RaisedDigits = 1,
        SunkenDigits = 2,
    };
    Q_ENUM(DigitStyle)
    // The wheel pictures that come with the control; CustomWheels is the
    // wheel colour or a picture of one's own.
    enum WheelPreset : int {
        CustomWheels = 0,
        BlackWheels = 1,
        BlueWheels = 2,
        RedWheels = 3,
        YellowWheels = 4,
    };
    Q_ENUM(WheelPreset)
    // The mouse pointer over the control; CustomPointer shows mouseIcon.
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

    explicit ZerEzivuWidget(QWidget *parent = nullptr);
    ~ZerEzivuWidget() override;

    bool autoRedraw() const;
    void setAutoRedraw(bool autoRedraw);
    QPixmap mouseIcon() const;
    void setMouseIcon(const QPixmap &icon);
    MousePointer mousePointer() const;
    void setMousePointer(int code);
    int borderWidth() const;
    void setBorderWidth(int width);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    void resetBorderColor();
    quint32 borderColorValue() const;
    void setBorderColorValue(quint32 value);
    LineStyle inLineStyle() const;
    void setInLineStyle(int style);
    LineStyle outLineStyle() const;
    void setOutLineStyle(int style);
    int inLineWidth() const;
    void setInLineWidth(int width);
    int outLineWidth() const;
    void setOutLineWidth(int width);
    QColor borderLight() const;
    void setBorderLight(const QColor &color);
    void resetBorderLight();
    quint32 borderLightValue() const;
    void setBorderLightValue(quint32 value);
    QColor borderShadow() const;
    void setBorderShadow(const QColor &color);
    void resetBorderShadow();
    quint32 borderShadowValue() const;
    void setBorderShadowValue(quint32 value);
    int digitNum() const;
    void setDigitNum(int count);
    QColor digitColor() const;
    void setDigitColor(const QColor &color);
    void resetDigitColor();
    quint32 digitColorValue() const;
    void setDigitColorValue(quint32 value);
    QColor wheelColor() const;
    void setWheelColor(const QColor &color);
    void resetWheelColor();
    quint32 wheelColorValue() const;
    void setWheelColorValue(quint32 value);
    // A null pixmap is no picture.
    QPixmap wheelPicture() const;
    void setWheelPicture(const QPixmap &picture);
    WheelPreset wheelLibrary() const;
    void setWheelLibrary(int preset);
    int digitHeight() const;
    void setDigitHeight(int height);
    int decimals() const;
    void setDecimals(int decimals);
    // The value last written, also while the wheels still roll towards it.
    double value() const;
    int digitSeparation() const;
    void setDigitSeparation(int separation);
    int digitWidth() const;
    void setDigitWidth(int width);
    DigitShape digitShape() const;
    void setDigitShape(int shape);
    int decayStep() const;
    void setDecayStep(int step);
    int wheelStep() const;
    void setWheelStep(int step);
    bool decayEnabled() const;
    void setDecayEnabled(bool enabled);
    int decayRate() const;
    void setDecayRate(int milliseconds);
    DigitStyle digitStyle() const;
    void setDigitStyle(int style);
    QPixmap backPicture() const;
    void setBackPicture(const QPixmap &picture);
    QColor backColor() const;
    void setBackColor(const QColor &color);
    void resetBackColor();
    quint32 backColorValue() const;
    void setBackColorValue(quint32 value);
    bool resetEnabled() const;
    void setResetEnabled(bool enabled);
    QPixmap resetPicture() const;
    void setResetPicture(const QPixmap &picture);
    QColor resetColor() const;
    void setResetColor(const QColor &color);
    void resetResetColor();
    quint32 resetColorValue() const;
    void setResetColorValue(quint32 value);
    int hWnd() const;

#ifndef Q_MOC_RUN
    // An integer is no QColor here: QColor would read it as 0xAARRGGBB,
    // while the control's colour values are 0x00BBGGRR or system colours.
    // Integers go to the ...Value setters.
    template<typename T>
    requires std::is_integral_v<T>
    void setBorderColor(T) = delete;
    template<typename T>
    requires std::is_integral_v<T>
    void setBorderLight(T) = delete;
    template<typename T>
    requires std::is_integral_v<T>
    void setBorderShadow(T) = delete;
    template<typename T>
    requires std::is_integral_v<T>
    void setDigitColor(T) = delete;
    template<typename T>
    requires std::is_integral_v<T>
    void setWheelColor(T) = delete;
    template<typename T>
    requires std::is_integral_v<T>
    void setBackColor(T) = delete;
    template<typename T>
    requires std::is_integral_v<T>
    void setResetColor(T) = delete;
#endif

    // The number the wheels show, with its decimal point: what assistive
    // technology reads.
    QString displayedText() const;
    bool rolling() const;
    Motion motion() const;
    void setMotion(Motion motion);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The latest value wins: one that comes while the wheels roll is taken,
    // and the roll turns toward it from where the wheels stand.
    void setValue(double value);
    // The same as setValue, for forms and mappers that name currentValue.
    void setCurrentValue(double value);
    void reset();
    void refresh();
    void showAbout();
    // The control's property dialog, titled with the widget's objectName.
    void showPropertyPages();

Q_SIGNALS:
    // The control's events. Handlers connected directly may change the
    // arguments passed by reference; the control sees the changes. A slot
    // of any signal here may delete the widget: the rest of that input
    // raises nothing, and the control goes once the call returns.
    void resetPressed();
    void clicked();
    void doubleClicked();
    void keyDown(int &keyCode, int &shift);
    void keyPress(int &keyAscii);
    void keyUp(int &keyCode, int &shift);
    // The key events by value, for connections that cannot take references
    // (queued connections, QML, other languages), under the names a QML
    // item gives them too. Each comes right after its by-reference signal,
    // with the arguments as its handlers left them.
    void keyDownNotified(int keyCode, int shift);
    void keyPressNotified(int keyAscii);
    void keyUpNotified(int keyCode, int shift);
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    // Value accepted a new value (a roll towards it may still be running).
    void valueChanged(double value);
    // The wheels came to rest showing a new number.
    void displayedTextChanged(const QString &text);
    void rollingChanged(bool rolling);
    void motionChanged(ZerEzivuWidget::Motion motion);
    // A roll came to rest: it reached its target or was stopped.
    void rollFinished();
    // The other properties' change signals, emitted after every change of
    // the property, also one that a change of another property causes (a
    // wheel preset sets WheelColor and WheelPicture, a wheel colour drops
    // the wheel picture).
    void autoRedrawChanged(bool autoRedraw);
    void mouseIconChanged(const QPixmap &mouseIcon);
    void mousePointerChanged(ZerEzivuWidget::MousePointer mousePointer);
    void borderWidthChanged(int borderWidth);
    void borderColorChanged(const QColor &borderColor);
    void inLineStyleChanged(ZerEzivuWidget::LineStyle inLineStyle);
    void outLineStyleChanged(ZerEzivuWidget::LineStyle outLineStyle);
    void inLineWidthChanged(int inLineWidth);
    void outLineWidthChanged(int outLineWidth);
    void borderLightChanged(const QColor &borderLight);
    void borderShadowChanged(const QColor &borderShadow);
    void digitNumChanged(int digitNum);
    void digitColorChanged(const QColor &digitColor);
    void wheelLibraryChanged(ZerEzivuWidget::WheelPreset wheelLibrary);
    void wheelColorChanged(const QColor &wheelColor);
    void wheelPictureChanged(const QPixmap &wheelPicture);
    void digitHeightChanged(int digitHeight);
    void decimalsChanged(int decimals);
    void digitSeparationChanged(int digitSeparation);
    void digitWidthChanged(int digitWidth);
    void digitShapeChanged(ZerEzivuWidget::DigitShape digitShape);
    void decayStepChanged(int decayStep);
    void wheelStepChanged(int wheelStep);
    void decayEnabledChanged(bool decayEnabled);
    void decayRateChanged(int decayRate);
    void digitStyleChanged(ZerEzivuWidget::DigitStyle digitStyle);
    void backColorChanged(const QColor &backColor);
    void backPictureChanged(const QPixmap &backPicture);
    void resetEnabledChanged(bool resetEnabled);
    void resetPictureChanged(const QPixmap &resetPicture);
    void resetColorChanged(const QColor &resetColor);
    // The widget's font changed: QWidget has no signal of its own for it.
    void fontChanged(const QFont &font);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class ZerEzivuWidgetPrivate;
    friend class ZerEzivuWidgetTestHook;
    friend class DesignerAccess;
    std::unique_ptr<ZerEzivuWidgetPrivate> const d;
};
