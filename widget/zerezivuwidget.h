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

/**
 * The odometer control and its site in one widget, for Qt programs that do
 * not go through the component server: a framed row of digit wheels that
 * shows value() and either jumps or rolls to each new one.
 *
 * Every property of the control is a Q_PROPERTY under Qt's naming, and
 * every setter calls the control's own setter: values out of range are
 * ignored and side effects are the same. Each property has a change signal,
 * emitted after every change of it, also one that another property's setter
 * causes (a wheel preset sets wheelColor() and wheelPicture()).
 *
 * @code
 * ZerEzivuWidget odometer;
 * odometer.setDigitNum(6);
 * odometer.setDecimals(1);
 * odometer.setDecayEnabled(true); // roll rather than jump
 * odometer.setValue(123.4);
 * @endcode
 *
 * The control's Enabled property is QWidget's own `enabled`: turning the
 * widget off turns the control off, and the widget then looks disabled. It
 * shows a focus frame while keys reach it.
 *
 * Size: the control decides it. Each time the control lays itself out the
 * widget's size is fixed to the control's (QWidget::setFixedSize), so that
 * layouts, resize() and Qt Designer see it snap back; with autoRedraw()
 * false it follows at the next layout.
 *
 * Font: QWidget's font is the control's Font, and Qt's rule decides it. A
 * new widget starts with the font it inherits from its parent and the
 * application, the ambient font of its container; until a font is chosen
 * it takes its new parent's font when it is put into another one. A font
 * chosen for the widget wins and is kept, whatever its parent does later:
 * one set with QWidget::setFont (as code generated from a form file does;
 * attributes the font leaves open come from the parent), by a style sheet
 * or on the property pages. QWidget's font is the widget's only font
 * property; fontChanged() tells of each change.
 *
 * Colours: each colour property is a QColor, the colour it paints with, and
 * takes any valid QColor (its alpha is dropped). Underneath the control
 * keeps 32-bit colour values (0x00BBGGRR, or a system colour with the high
 * bit set), which code reads and writes with the ...Value functions. A new
 * widget's colours are system colours; they resolve through the widget's
 * palette, and a change of it (the widget's or the application's) repaints
 * the control at once. Resetting a colour property gives back the system
 * colour of a new widget, and a form file holds only the colours chosen.
 *
 * Pictures are pixmaps, which Qt Designer stores in form files by path. The
 * widget paints at the density of the device it is drawn on, also when
 * rendered into a pixmap of a higher device pixel ratio.
 *
 * Rolls: with decayEnabled() a new value rolls the wheels to it, on the
 * control's timer (motion() SteppedMotion) or with time at every frame of
 * the screen (SmoothMotion). The latest value wins: one set while the
 * wheels roll is taken, and the roll turns toward it from where the wheels
 * stand; rolling() tells whether they move and rollFinished() when they come
 * to rest.
 *
 * @see ZerEzivuPainter, ZerEzivuDelegate, @ref widget "Using the widget"
 * @since 3.0
 */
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
    Q_PROPERTY(int hWnd READ hWnd CONSTANT DESIGNABLE false STORED false)
    Q_PROPERTY(double currentValue READ value WRITE setCurrentValue NOTIFY valueChanged
            USER true DESIGNABLE false STORED false)
    Q_PROPERTY(QString displayedText READ displayedText NOTIFY displayedTextChanged STORED false)
    Q_PROPERTY(bool rolling READ rolling NOTIFY rollingChanged STORED false)
    Q_PROPERTY(Motion motion READ motion WRITE setMotion NOTIFY motionChanged)

public:
    /**
     * How the wheels move during a roll (motion()). Both end on the image a
     * repaint of the value gives, and at rest neither wakes the program.
     */
    enum Motion : int {
        /**
         * The wheels turn a share of a digit (wheelStep()) or jump a step of
         * units at each tick of decayRate(), as the control does in any host.
         */
        SteppedMotion = 0,
        /**
         * The wheels move with time, drawn at every frame of the screen at
         * sub-digit positions; a roll takes as long as its ticks would,
         * eases in and out, and a new value turns it from where it stands
         * at the speed it has.
         */
        SmoothMotion = 1,
    };
    Q_ENUM(Motion)

    /**
     * The shape of the digit cells (digitShape()). This and the control's
     * other numbered settings are named here; their setters take an int as
     * well, so code and form files that hold the numbers keep working.
     */
    enum DigitShape : int {
        Rectangle = 0, ///< Square corners.
        Ellipse = 1, ///< An ellipse in each cell.
        RoundedRectangle = 2, ///< Rounded corners.
    };
    Q_ENUM(DigitShape)
    /** The two outlines of the frame (inLineStyle(), outLineStyle()). */
    enum LineStyle : int {
        RaisedLine = 1, ///< Light on the top and left.
        SunkenLine = 2, ///< Light on the bottom and right.
    };
    Q_ENUM(LineStyle)
    /** The relief of the cells (digitStyle()). */
    enum DigitStyle : int {
        PlainDigits = 0, ///< Flat cells.
        RaisedDigits = 1, ///< Cells standing out of the panel.
        SunkenDigits = 2, ///< Cells sunk into the panel.
    };
    Q_ENUM(DigitStyle)
    /** The wheel pictures that come with the control (wheelLibrary()). */
    enum WheelPreset : int {
        CustomWheels = 0, ///< The wheel colour or a picture of one's own.
        BlackWheels = 1, ///< Black wheels.
        BlueWheels = 2, ///< Blue wheels.
        RedWheels = 3, ///< Red wheels.
        YellowWheels = 4, ///< Yellow wheels.
    };
    Q_ENUM(WheelPreset)
    /** The mouse pointer over the control (mousePointer()). */
    enum MousePointer : int {
        DefaultPointer = 0, ///< The control's default, an arrow.
        ArrowPointer = 1, ///< An arrow.
        CrossPointer = 2, ///< A cross.
        IBeamPointer = 3, ///< A text cursor.
        IconPointer = 4, ///< An icon pointer, shown as an arrow.
        SizePointer = 5, ///< Arrows in four directions.
        SizeNeSwPointer = 6, ///< A diagonal double arrow, north-east to south-west.
        SizeNsPointer = 7, ///< A vertical double arrow.
        SizeNwSePointer = 8, ///< A diagonal double arrow, north-west to south-east.
        SizeWePointer = 9, ///< A horizontal double arrow.
        UpArrowPointer = 10, ///< An arrow pointing up.
        HourglassPointer = 11, ///< Busy.
        NoDropPointer = 12, ///< Nothing may be dropped here.
        ArrowHourglassPointer = 13, ///< Busy in the background.
        ArrowQuestionPointer = 14, ///< An arrow with a question mark.
        SizeAllPointer = 15, ///< Moving in any direction.
        CustomPointer = 99, ///< The picture of mouseIcon().
    };
    Q_ENUM(MousePointer)

    /** Creates an odometer as the control starts, on the site of a new widget. */
    explicit ZerEzivuWidget(QWidget *parent = nullptr);
    /** Ends any roll and the control with the widget. */
    ~ZerEzivuWidget() override;

    /**
     * Whether each change of the look repaints (and lays out) the control at
     * once. When false, changes show at the next refresh() or layout.
     * @see autoRedrawChanged()
     * @{
     */
    bool autoRedraw() const;
    void setAutoRedraw(bool autoRedraw);
    /** @} */
    /**
     * The picture of the mouse pointer while mousePointer() is CustomPointer.
     * @see mouseIconChanged()
     * @{
     */
    QPixmap mouseIcon() const;
    void setMouseIcon(const QPixmap &icon);
    /** @} */
    /**
     * The mouse pointer over the control; the setter takes a MousePointer or
     * its number, 0 to 15 or 99.
     * @see mousePointerChanged()
     * @{
     */
    MousePointer mousePointer() const;
    void setMousePointer(int code);
    /** @} */
    /**
     * The width of the panel around the cells in pixels, 0 to 1000.
     * @see borderWidthChanged()
     * @{
     */
    int borderWidth() const;
    void setBorderWidth(int width);
    /** @} */
    /**
     * The colour of the panel around the cells; a new widget has the
     * palette's button colour, which resetBorderColor() gives back.
     * borderColorValue() is the control's 32-bit colour value of it.
     * @see borderColorChanged()
     * @{
     */
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    void resetBorderColor();
    quint32 borderColorValue() const;
    void setBorderColorValue(quint32 value);
    /** @} */
    /**
     * The relief of the frame's inner outline.
     * @see inLineStyleChanged()
     * @{
     */
    LineStyle inLineStyle() const;
    void setInLineStyle(int style);
    /** @} */
    /**
     * The relief of the frame's outer outline.
     * @see outLineStyleChanged()
     * @{
     */
    LineStyle outLineStyle() const;
    void setOutLineStyle(int style);
    /** @} */
    /**
     * The width of the frame's inner outline in pixels, 0 to 1000.
     * @see inLineWidthChanged()
     * @{
     */
    int inLineWidth() const;
    void setInLineWidth(int width);
    /** @} */
    /**
     * The width of the frame's outer outline in pixels, 0 to 1000.
     * @see outLineWidthChanged()
     * @{
     */
    int outLineWidth() const;
    void setOutLineWidth(int width);
    /** @} */
    /**
     * The light colour of the outlines; borderLightValue() is the control's
     * colour value of it.
     * @see borderLightChanged()
     * @{
     */
    QColor borderLight() const;
    void setBorderLight(const QColor &color);
    void resetBorderLight();
    quint32 borderLightValue() const;
    void setBorderLightValue(quint32 value);
    /** @} */
    /**
     * The shadow colour of the outlines; a new widget has the palette's
     * shadow colour. borderShadowValue() is the control's colour value of it.
     * @see borderShadowChanged()
     * @{
     */
    QColor borderShadow() const;
    void setBorderShadow(const QColor &color);
    void resetBorderShadow();
    quint32 borderShadowValue() const;
    void setBorderShadowValue(quint32 value);
    /** @} */
    /**
     * The number of wheels, decimals included, 1 to 100.
     * @see digitNumChanged(), decimals()
     * @{
     */
    int digitNum() const;
    void setDigitNum(int count);
    /** @} */
    /**
     * The colour of the digits; digitColorValue() is the control's colour
     * value of it.
     * @see digitColorChanged()
     * @{
     */
    QColor digitColor() const;
    void setDigitColor(const QColor &color);
    void resetDigitColor();
    quint32 digitColorValue() const;
    void setDigitColorValue(quint32 value);
    /** @} */
    /**
     * The colour of the wheels while wheelLibrary() is CustomWheels; setting
     * it drops wheelPicture(), and while a preset is chosen it is ignored.
     * wheelColorValue() is the control's colour value of it.
     * @see wheelColorChanged()
     * @{
     */
    QColor wheelColor() const;
    void setWheelColor(const QColor &color);
    void resetWheelColor();
    quint32 wheelColorValue() const;
    void setWheelColorValue(quint32 value);
    /** @} */
    /**
     * A picture of one's own for the wheels while wheelLibrary() is
     * CustomWheels; a null pixmap is no picture.
     * @see wheelPictureChanged()
     * @{
     */
    QPixmap wheelPicture() const;
    void setWheelPicture(const QPixmap &picture);
    /** @} */
    /**
     * The wheel preset. A preset replaces wheelColor() and wheelPicture()
     * (so forms set it first); CustomWheels lets them be chosen. The setter
     * takes a WheelPreset or its number, 0 to 4.
     * @see wheelLibraryChanged()
     * @{
     */
    WheelPreset wheelLibrary() const;
    void setWheelLibrary(int preset);
    /** @} */
    /**
     * The height of a digit cell in pixels, 1 to 1000.
     * @see digitHeightChanged()
     * @{
     */
    int digitHeight() const;
    void setDigitHeight(int height);
    /** @} */
    /**
     * How many of the wheels show decimals, 0 to 100.
     * @see decimalsChanged()
     * @{
     */
    int decimals() const;
    void setDecimals(int decimals);
    /** @} */
    /**
     * The value last written, also while the wheels still roll towards it.
     * @see setValue(), valueChanged(), displayedText()
     */
    double value() const;
    /**
     * The gap between the digit cells in pixels, 0 to 100.
     * @see digitSeparationChanged()
     * @{
     */
    int digitSeparation() const;
    void setDigitSeparation(int separation);
    /** @} */
    /**
     * The width of a digit cell in pixels, 1 to 1000.
     * @see digitWidthChanged()
     * @{
     */
    int digitWidth() const;
    void setDigitWidth(int width);
    /** @} */
    /**
     * The shape of the digit cells; the setter takes a DigitShape or its
     * number, 0 to 2.
     * @see digitShapeChanged()
     * @{
     */
    DigitShape digitShape() const;
    void setDigitShape(int shape);
    /** @} */
    /**
     * The number of parts, 2 to 100, a roll's way is spread over: each tick
     * of a stepped roll jumps one part, and a part of one unit turns the
     * wheels instead.
     * @see decayStepChanged(), wheelStep()
     * @{
     */
    int decayStep() const;
    void setDecayStep(int step);
    /** @} */
    /**
     * The number of ticks, 2 to 100, in which the wheels turn by one digit
     * during a stepped roll of single units.
     * @see wheelStepChanged(), decayStep()
     * @{
     */
    int wheelStep() const;
    void setWheelStep(int step);
    /** @} */
    /**
     * Whether a new value rolls the wheels to it rather than showing it at
     * once. Turning it off stops a roll where the value is.
     * @see decayEnabledChanged(), motion()
     * @{
     */
    bool decayEnabled() const;
    void setDecayEnabled(bool enabled);
    /** @} */
    /**
     * The milliseconds between the ticks of a roll, 0 to 65535. With 0 a
     * roll, stepped or smooth, jumps to the value at once.
     * @see decayRateChanged()
     * @{
     */
    int decayRate() const;
    void setDecayRate(int milliseconds);
    /** @} */
    /**
     * The relief of the cells; the setter takes a DigitStyle or its number,
     * 0 to 2.
     * @see digitStyleChanged()
     * @{
     */
    DigitStyle digitStyle() const;
    void setDigitStyle(int style);
    /** @} */
    /**
     * A picture drawn over the back of the control; a null pixmap is none.
     * Setting backColor() drops it.
     * @see backPictureChanged()
     * @{
     */
    QPixmap backPicture() const;
    void setBackPicture(const QPixmap &picture);
    /** @} */
    /**
     * The back colour of the control, behind the panel; setting it drops
     * backPicture() and repaints whatever autoRedraw() holds.
     * backColorValue() is the control's colour value of it.
     * @see backColorChanged()
     * @{
     */
    QColor backColor() const;
    void setBackColor(const QColor &color);
    void resetBackColor();
    quint32 backColorValue() const;
    void setBackColorValue(quint32 value);
    /** @} */
    /**
     * Whether the control shows its reset square; a click on it sets the
     * value to 0 and emits resetPressed().
     * @see resetEnabledChanged()
     * @{
     */
    bool resetEnabled() const;
    void setResetEnabled(bool enabled);
    /** @} */
    /**
     * A picture for the reset square; a null pixmap is none. Setting
     * resetColor() drops it.
     * @see resetPictureChanged()
     * @{
     */
    QPixmap resetPicture() const;
    void setResetPicture(const QPixmap &picture);
    /** @} */
    /**
     * The colour of the reset square; resetColorValue() is the control's
     * colour value of it.
     * @see resetColorChanged()
     * @{
     */
    QColor resetColor() const;
    void setResetColor(const QColor &color);
    void resetResetColor();
    quint32 resetColorValue() const;
    void setResetColorValue(quint32 value);
    /** @} */
    /**
     * The site's window identifier, constant: for code that hands it to a
     * host, not a property to design.
     */
    int hWnd() const;

#ifndef Q_MOC_RUN
    /**
     * An integer is no QColor here: QColor would read it as 0xAARRGGBB,
     * while the control's colour values are 0x00BBGGRR or system colours.
     * Integers go to the ...Value setters, such as setBorderColorValue().
     * @{
     */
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
    /** @} */
#endif

    /**
     * The number the wheels show, with its decimal point: what assistive
     * technology reads. It changes when the wheels come to rest.
     * @see displayedTextChanged(), value()
     */
    QString displayedText() const;
    /**
     * Whether the wheels roll.
     * @see rollingChanged(), rollFinished()
     */
    bool rolling() const;
    /**
     * How the wheels move during a roll: on the roll timer's ticks
     * (SteppedMotion, the default), or with time at every frame of the
     * screen, paced with the widget's flushes (SmoothMotion). A value set
     * during a smooth roll turns the motion from where the wheels stand at
     * the speed they have: the drawn position never jumps.
     * @see motionChanged(), Motion
     * @{
     */
    Motion motion() const;
    void setMotion(Motion motion);
    /** @} */

    /** The control's own size, as it lays itself out. */
    QSize sizeHint() const override;
    /** The control's own size: the widget cannot be made smaller. */
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /**
     * Sets the value the wheels show. Without decayEnabled() they show it at
     * once; with it they roll to it. The latest value wins: one that comes
     * while the wheels roll is taken, and the roll turns toward it from
     * where the wheels stand.
     * @see value(), valueChanged()
     */
    void setValue(double value);
    /**
     * The same as setValue(), for forms and mappers: currentValue is the
     * user property, value() under the name QDataWidgetMapper and item
     * delegates look for.
     */
    void setCurrentValue(double value);
    /** Sets the value to 0 at once, stopping any roll, then emits resetPressed(). */
    void reset();
    /** Repaints the control, whatever autoRedraw() holds. */
    void refresh();
    /** Shows the control's About box, modal. */
    void showAbout();
    /** Shows the control's property dialog, modal, titled with the widget's objectName. */
    void showPropertyPages();

Q_SIGNALS:
    // A slot of any signal here may delete the widget: the rest of that
    // input raises nothing, and the control goes once the call returns.
    /** The reset square was clicked, or reset() was called. */
    void resetPressed();
    /** The control was clicked. */
    void clicked();
    /** The control was double-clicked. */
    void doubleClicked();
    /**
     * A key went down while the widget had the focus. Handlers connected
     * directly may change the arguments; the control sees the changes.
     * @param keyCode the key's virtual key code (F1 is 112)
     * @param shift the Shift (1), Ctrl (2) and Alt (4) keys held
     * @see keyDownNotified()
     */
    void keyDown(int &keyCode, int &shift);
    /**
     * A key typed a character. Handlers connected directly may change it.
     * @param keyAscii the character's code
     * @see keyPressNotified()
     */
    void keyPress(int &keyAscii);
    /**
     * A key went up. Handlers connected directly may change the arguments.
     * @param keyCode the key's virtual key code (F1 is 112)
     * @param shift the Shift (1), Ctrl (2) and Alt (4) keys held
     * @see keyUpNotified()
     */
    void keyUp(int &keyCode, int &shift);
    /**
     * keyDown() by value, for connections that cannot take references
     * (queued connections, QML, other languages), under the name the QML
     * item gives it too. It comes right after keyDown(), with the arguments
     * as its handlers left them.
     */
    void keyDownNotified(int keyCode, int shift);
    /** keyPress() by value, right after it, as keyDownNotified() follows keyDown(). */
    void keyPressNotified(int keyAscii);
    /** keyUp() by value, right after it, as keyDownNotified() follows keyDown(). */
    void keyUpNotified(int keyCode, int shift);
    /**
     * A mouse button went down over the control.
     * @param button the left (1), right (2) and middle (4) buttons
     * @param shift the Shift (1), Ctrl (2) and Alt (4) keys held
     * @param x the pointer's position in the widget, in pixels
     * @param y the pointer's position in the widget, in pixels
     */
    void mouseDown(int button, int shift, float x, float y);
    /** The mouse moved over the control, with the arguments of mouseDown(). */
    void mouseMove(int button, int shift, float x, float y);
    /** A mouse button went up, with the arguments of mouseDown(). */
    void mouseUp(int button, int shift, float x, float y);
    /** value() accepted a new value (a roll towards it may still be running). */
    void valueChanged(double value);
    /** The wheels came to rest showing a new number, displayedText(). */
    void displayedTextChanged(const QString &text);
    /** rolling() changed. */
    void rollingChanged(bool rolling);
    /** motion() changed. */
    void motionChanged(ZerEzivuWidget::Motion motion);
    /** A roll came to rest: it reached its target or was stopped. */
    void rollFinished();
    /** autoRedraw() changed. */
    void autoRedrawChanged(bool autoRedraw);
    /** mouseIcon() changed. */
    void mouseIconChanged(const QPixmap &mouseIcon);
    /** mousePointer() changed. */
    void mousePointerChanged(ZerEzivuWidget::MousePointer mousePointer);
    /** borderWidth() changed. */
    void borderWidthChanged(int borderWidth);
    /** borderColor() changed. */
    void borderColorChanged(const QColor &borderColor);
    /** inLineStyle() changed. */
    void inLineStyleChanged(ZerEzivuWidget::LineStyle inLineStyle);
    /** outLineStyle() changed. */
    void outLineStyleChanged(ZerEzivuWidget::LineStyle outLineStyle);
    /** inLineWidth() changed. */
    void inLineWidthChanged(int inLineWidth);
    /** outLineWidth() changed. */
    void outLineWidthChanged(int outLineWidth);
    /** borderLight() changed. */
    void borderLightChanged(const QColor &borderLight);
    /** borderShadow() changed. */
    void borderShadowChanged(const QColor &borderShadow);
    /** digitNum() changed. */
    void digitNumChanged(int digitNum);
    /** digitColor() changed. */
    void digitColorChanged(const QColor &digitColor);
    /** wheelLibrary() changed. */
    void wheelLibraryChanged(ZerEzivuWidget::WheelPreset wheelLibrary);
    /** wheelColor() changed, also by a preset. */
    void wheelColorChanged(const QColor &wheelColor);
    /** wheelPicture() changed, also by a preset or a wheel colour. */
    void wheelPictureChanged(const QPixmap &wheelPicture);
    /** digitHeight() changed. */
    void digitHeightChanged(int digitHeight);
    /** decimals() changed. */
    void decimalsChanged(int decimals);
    /** digitSeparation() changed. */
    void digitSeparationChanged(int digitSeparation);
    /** digitWidth() changed. */
    void digitWidthChanged(int digitWidth);
    /** digitShape() changed. */
    void digitShapeChanged(ZerEzivuWidget::DigitShape digitShape);
    /** decayStep() changed. */
    void decayStepChanged(int decayStep);
    /** wheelStep() changed. */
    void wheelStepChanged(int wheelStep);
    /** decayEnabled() changed. */
    void decayEnabledChanged(bool decayEnabled);
    /** decayRate() changed. */
    void decayRateChanged(int decayRate);
    /** digitStyle() changed. */
    void digitStyleChanged(ZerEzivuWidget::DigitStyle digitStyle);
    /** backColor() changed. */
    void backColorChanged(const QColor &backColor);
    /** backPicture() changed, also by a back colour. */
    void backPictureChanged(const QPixmap &backPicture);
    /** resetEnabled() changed. */
    void resetEnabledChanged(bool resetEnabled);
    /** resetPicture() changed, also by a reset colour. */
    void resetPictureChanged(const QPixmap &resetPicture);
    /** resetColor() changed. */
    void resetColorChanged(const QColor &resetColor);
    /** The widget's font changed: QWidget has no signal of its own for it. */
    void fontChanged(const QFont &font);

protected:
    /**
     * The enabled state, the font and the palette go to the control; the
     * widget paints the control's image, and the mouse, keys and focus
     * changes reach the control through its site.
     * @{
     */
    bool event(QEvent *event) override;
    /** The control's events reach the widget's signals once someone listens. */
    void connectNotify(const QMetaMethod &signal) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    /** @} */

private:
    friend class ZerEzivuWidgetPrivate;
    friend class ZerEzivuWidgetTestHook;
    friend class DesignerAccess;
    std::unique_ptr<ZerEzivuWidgetPrivate> const d;
};
