#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace flash {
class FlashItem;
class MySpriteBatchNode;
}  // namespace flash

/// One document of an `AnimateManager`'s pool. While it is handed out, it is the document's user data.
class AnimationInfo : public engine::Object {
public:
    AnimationInfo(flash::FlashItem* document, const std::vector<std::string>& symbolNames);
    ~AnimationInfo() override;

    /// Shows the document at the origin, stopped on frame 0, with its scale and tag reset.
    void setUseInstance();
    /// Gives it back to the pool.
    void releaseInstace();
    bool isInUse() const { return inUse_; }
    /// How often it has been handed out.
    int getUseInstanceCount() const { return totalUses_; }

    flash::FlashItem* getFlash() const;
    void setFlTag(int tag);
    /// In the order of the manager's names; null when there is none.
    flash::MySpriteBatchNode* getSymbolAtIndex(int index) const;
    flash::MySpriteBatchNode* getSymbolByName(const std::string& name) const;

    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

private:
    int currentUses_ = 0;
    int totalUses_ = 0;
    void* userData_ = nullptr;
    bool inUse_ = false;
    engine::Ref<flash::FlashItem> document_;
    std::vector<flash::MySpriteBatchNode*> symbols_;
};

/// A pool of copies of one document, all children of one parent, for effects that come and go.
class AnimateManager : public engine::Object {
public:
    using Names = std::vector<std::string>;

    /// `names` are the symbols that each instance looks up once. The `create` forms are autoreleased.
    static AnimateManager* createInstance(engine::Node* parent, int zOrder, const std::string& folder,
                                          const std::string& file, const Names& names = {});
    static AnimateManager* createInstanceWithPreloadNum(engine::Node* parent, int zOrder,
                                                        const std::string& folder, const std::string& file,
                                                        const Names& names, int preload);
    static engine::Ref<AnimateManager> newInstance(engine::Node* parent, int zOrder,
                                                   const std::string& folder, const std::string& file,
                                                   const Names& names = {});
    static engine::Ref<AnimateManager> newInstanceWithPreloadNum(engine::Node* parent, int zOrder,
                                                                 const std::string& folder,
                                                                 const std::string& file, const Names& names,
                                                                 int preload);

    // The same with the names one after another, ended by a null pointer.
    template <std::convertible_to<const char*>... Rest>
    static AnimateManager* createInstance(engine::Node* parent, int zOrder, const std::string& folder,
                                          const std::string& file, const char* first, Rest... rest) {
        return createInstance(parent, zOrder, folder, file, upToNull({first, rest...}));
    }
    template <std::convertible_to<const char*>... Rest>
    static AnimateManager* createInstanceWithPreloadNum(int preload, engine::Node* parent, int zOrder,
                                                        const std::string& folder, const std::string& file,
                                                        const char* first, Rest... rest) {
        return createInstanceWithPreloadNum(parent, zOrder, folder, file, upToNull({first, rest...}),
                                            preload);
    }
    template <std::convertible_to<const char*>... Rest>
    static engine::Ref<AnimateManager> newInstance(engine::Node* parent, int zOrder,
                                                   const std::string& folder, const std::string& file,
                                                   const char* first, Rest... rest) {
        return createInstance(parent, zOrder, folder, file, first, rest...);
    }

    AnimateManager(engine::Node* parent, int zOrder, std::string folder, std::string file, Names names);

    /// Hands out the first free instance. When there is none it loads one, or without `create` gives null.
    AnimationInfo* getNew(bool create = true);
    void releaseInstance(AnimationInfo* instance);
    /// When there are more than `keep`, removes free instances, newest first, down to one fewer than that.
    /// The first always stays. Answers how many went.
    int deleteOverResources(int keep);
    /// Removes up to `count` free instances, newest first, but leaves the pool at least one instance.
    int deleteFreeResources(int count);

    int getResourcesCount() const { return static_cast<int>(instances_.size()); }
    int getOnUseOrNotCount(bool inUse) const;
    int getTotolUseInstanceCount() const;
    engine::Node* getParent() const { return parent_; }

private:
    static Names upToNull(std::initializer_list<const char*> names);
    int removeFree(int count, int firstIndex);

    std::vector<engine::Ref<AnimationInfo>> instances_;
    std::string folder_;
    std::string file_;
    Names symbolNames_;
    engine::WeakRef<engine::Node> parent_;
    int zOrder_;
};
