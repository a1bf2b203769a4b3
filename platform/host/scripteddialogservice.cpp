// SPDX-License-Identifier: LGPL-2.1-or-later
#include "scripteddialogservice.h"

#include "qtdialogservice.h"

#include <QDialog>

namespace zol {

namespace {

// The answer when no script is queued: Ok for boxes that have an OK button, Yes for the Yes/No
// ones.
MessageResult firstButton(MessageButtons buttons)
{
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageResult::Ok
                                                                                : MessageResult::Yes;
}

} // namespace

template<typename T>
std::optional<T> ScriptedDialogService::takeAnswer()
{
    // Answers are taken in order; a front answer of another type stays queued and the call gets
    // its default, which also blocks every answer behind it.
    if (m_answers.isEmpty() || !std::holds_alternative<T>(m_answers.first()))
        return std::nullopt;
    T answer = std::get<T>(m_answers.takeFirst());
    return answer;
}

QStringList ScriptedDialogService::modalForms() const
{
    QStringList result;
    for (const Request &request : m_requests) {
        // Only execModal records a QString, so these are the modal forms in call order.
        if (const auto *form = std::get_if<QString>(&request))
            result.append(*form);
    }
    return result;
}

QList<QWidget *> ScriptedDialogService::owners() const
{
    QList<QWidget *> result;
    // Owners are held by QPointer, so a window deleted since the call shows as nullptr.
    for (const QPointer<QWidget> &owner : m_owners)
        result.append(owner.data());
    return result;
}

void ScriptedDialogService::clear()
{
    m_answers.clear();
    m_requests.clear();
    m_owners.clear();
}

MessageResult ScriptedDialogService::message(const MessageRequest &request)
{
    // Each call records the request and the owner a real dialog would have had, then answers.
    m_requests.append(request);
    m_owners.append(dialogOwner());
    return takeAnswer<MessageResult>().value_or(firstButton(request.buttons));
}

std::optional<QString> ScriptedDialogService::fileName(const FileDialogRequest &request)
{
    m_requests.append(request);
    m_owners.append(dialogOwner());
    // With no queued answer the file dialog reads as cancelled; color and font do the same.
    return takeAnswer<std::optional<QString>>().value_or(std::nullopt);
}

std::optional<QColor> ScriptedDialogService::color(const ColorRequest &request)
{
    m_requests.append(request);
    m_owners.append(dialogOwner());
    return takeAnswer<std::optional<QColor>>().value_or(std::nullopt);
}

std::optional<FontDescription> ScriptedDialogService::font(const FontRequest &request)
{
    m_requests.append(request);
    m_owners.append(dialogOwner());
    return takeAnswer<std::optional<FontDescription>>().value_or(std::nullopt);
}

int ScriptedDialogService::execModal(QDialog &dialog)
{
    // A form is recorded by its object name, or its class name when it has none; PropertyDialog
    // sets its name to PropertyDialog.
    m_requests.append(dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                                    : dialog.objectName());
    m_owners.append(dialogOwner());
    // A queued ModalScript acts on the dialog and gives the result; without one the dialog is
    // never shown and counts as rejected.
    if (const auto script = takeAnswer<ModalScript>())
        return (*script)(dialog);
    return QDialog::Rejected;
}

} // namespace zol
