// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dialogservice.h"
#include "zolhost_export.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <variant>

namespace zol {

// A dialog service for tests: it records every request and answers from a
// queue of scripted answers. An unscripted message box answers with its
// first button; an unscripted file, colour or font dialog is cancelled; an
// unscripted modal form is closed with result 0 without being shown.
class ZOLHOST_EXPORT ScriptedDialogService : public DialogService
{
public:
    using ModalScript = std::function<int(QDialog &)>;
    using Answer = std::variant<MessageResult, std::optional<QString>, std::optional<QColor>,
        std::optional<FontDescription>, ModalScript>;
    using Request = std::variant<MessageRequest, FileDialogRequest, ColorRequest, FontRequest, QString>;

    void answer(Answer answer) { m_answers.append(std::move(answer)); }
    const QList<Request> &requests() const { return m_requests; }
    // Requests of one kind, in order.
    QList<MessageRequest> messages() const { return requestsOf<MessageRequest>(); }
    QList<FileDialogRequest> fileRequests() const { return requestsOf<FileDialogRequest>(); }
    QList<ColorRequest> colorRequests() const { return requestsOf<ColorRequest>(); }
    QList<FontRequest> fontRequests() const { return requestsOf<FontRequest>(); }
    // Class names of the modal forms that were run.
    QStringList modalForms() const;
    // The owner each request would have had (dialogOwner()), in the order
    // of requests(); nullptr for none or for a window deleted since.
    QList<QWidget *> owners() const;
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear();

    MessageResult message(const MessageRequest &request) override;
    std::optional<QString> fileName(const FileDialogRequest &request) override;
    std::optional<QColor> color(const ColorRequest &request) override;
    std::optional<FontDescription> font(const FontRequest &request) override;
    int execModal(QDialog &dialog) override;

private:
    template<typename T>
    std::optional<T> takeAnswer();
    template<typename T>
    QList<T> requestsOf() const
    {
        QList<T> result;
        for (const Request &request : m_requests) {
            if (const auto *wanted = std::get_if<T>(&request))
                result.append(*wanted);
        }
        return result;
    }

    QList<Answer> m_answers;
    QList<Request> m_requests;
    QList<QPointer<QWidget>> m_owners;
};

} // namespace zol
