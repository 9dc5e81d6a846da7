#pragma once

#include "ZQLib/ZQParamWrap.h"
#include "ZQLib/ZQPtr.h"

#include <map>
#include <string>
#include <vector>

namespace zqLib {

/// Whoever sent an event; the library never looks inside.
class ZQEventSender;

/// The parameters of an event, in order. A parameter may have a name as well.
class ZQParamVec : public engine::Object {
public:
    /// A name that is in use keeps its first parameter.
    void addParam(ZQPtr<engine::Object> param, const char* name = nullptr);

    template <class T>
    void addParamWrap(T value, const char* name = nullptr) {
        addParam(NEW<ZQParamWrap<T>>(std::move(value)), name);
    }

    /// An index outside the list is reported and gives null.
    engine::Object* getParam(int index) const;
    /// Null for an unknown name.
    engine::Object* getParam(const std::string& name) const;
    void clear();

private:
    std::vector<ZQPtr<engine::Object>> params_;
    std::map<std::string, int> positions_;
};

/// Something that happened: a group, an id within the group, and parameters.
class ZQEvent : public engine::Object {
public:
    void setEventSender(ZQEventSender* sender) { sender_ = sender; }
    ZQEventSender* getEventSender() const { return sender_; }
    ZQParamVec* getParamVec() { return &params_; }
    void set_event_group(int group) { group_ = group; }
    int get_event_group() const { return group_; }
    void set_event_id(int id) { eventID_ = id; }
    int get_event_id() const { return eventID_; }
    void clear();

private:
    int group_ = 0;
    int eventID_ = 0;
    ZQParamVec params_;
    ZQEventSender* sender_ = nullptr;
};

/// An event for observers, whose group is called its subject.
class ZQObserverEvent : public ZQEvent {
public:
    static ZQObserverEvent* eventWithType(int subject, int id);
    static ZQObserverEvent* eventWithSender(ZQEventSender* sender, int subject, int id);

    void setSubjectID(int subject) { set_event_group(subject); }
    int getSubjectID() const { return get_event_group(); }
    void setEventIDOfSubject(int id) { set_event_id(id); }
    int getEventIDOfSubject() const { return get_event_id(); }
};

}  // namespace zqLib
