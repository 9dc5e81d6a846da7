#pragma once

#include <functional>
#include <type_traits>

#include "ZQLib/ZQPtr.h"

/// A function that is called on behalf of a target, and no longer once the target is gone.
template <class... Args>
class PopupCallback : public engine::Object {
public:
    /// The function is a member of the target, or anything else that can be called.
    template <class Target, class Function>
    PopupCallback(Target* target, Function function) : target_(target) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if (function) function_ = std::bind_front(function, target);
        } else {
            function_ = std::move(function);
        }
    }

protected:
    void run(Args... args) {
        if (!target_ || !function_) return;
        const engine::KeepAlive self(this);
        const engine::KeepAlive target(target_);
        function_(args...);
    }

private:
    engine::WeakRef<engine::Object> target_;
    std::function<void(Args...)> function_;
};

/// A callback that takes the sender.
class PopupFunc : public PopupCallback<void*> {
public:
    using PopupCallback::PopupCallback;

    template <class Target, class Function>
    static PopupFunc* create(Target* target, Function function) {
        return engine::make<PopupFunc>(target, std::move(function));
    }

    void exeFunc(void* sender) { run(sender); }
};

/// A callback that takes the sender and an index.
class PopupFuncI : public PopupCallback<void*, int> {
public:
    using PopupCallback::PopupCallback;

    template <class Target, class Function>
    static PopupFuncI* create(Target* target, Function function) {
        return engine::make<PopupFuncI>(target, std::move(function));
    }

    void excFunc(void* sender, int index) { run(sender, index); }
};

/// Tells a pop-up's opener that it has closed.
///
/// No delegate keeps its target alive, so a pop-up simply holds the ones it is given in a `ZQPtr`:
///
///     PopupConfirm::createInfo(this, id, PopupMessageDlg::create(this, &Garage::onYes), nullptr);
class PopupMessageDlg : public engine::Object {
public:
    template <class Target, class Function>
    static PopupMessageDlg* create(Target* target, Function function) {
        return engine::make<PopupMessageDlg>(PopupFunc::create(target, std::move(function)));
    }

    explicit PopupMessageDlg(PopupFunc* func = nullptr) : func_(func) {}

    virtual void exeClose(void* sender) {
        if (func_) func_->exeFunc(sender);
    }

private:
    zqLib::ZQPtr<PopupFunc> func_;
};

/// Tells a pop-up's opener yes or no.
class PopupConfirmDlg : public engine::Object {
public:
    template <class Target, class Yes, class No>
    static PopupConfirmDlg* create(Target* target, Yes yes, No no) {
        return engine::make<PopupConfirmDlg>(PopupFunc::create(target, std::move(yes)),
                                             PopupFunc::create(target, std::move(no)));
    }

    PopupConfirmDlg(PopupFunc* yes, PopupFunc* no) : yes_(yes), no_(no) {}

    void exeYes(void* sender) {
        if (yes_) yes_->exeFunc(sender);
    }
    void exeNo(void* sender) {
        if (no_) no_->exeFunc(sender);
    }

private:
    zqLib::ZQPtr<PopupFunc> yes_;
    zqLib::ZQPtr<PopupFunc> no_;
};

/// Tells a pop-up's opener what was chosen.
class PopupSelectDlg : public engine::Object {
public:
    template <class Target, class Function>
    static PopupSelectDlg* create(Target* target, Function function) {
        return engine::make<PopupSelectDlg>(PopupFuncI::create(target, std::move(function)));
    }

    explicit PopupSelectDlg(PopupFuncI* func) : func_(func) {}

    void exeSelect(void* sender, int index) {
        if (func_) func_->excFunc(sender, index);
    }

private:
    zqLib::ZQPtr<PopupFuncI> func_;
};
