#pragma once
// Progress of a background scene load. Loading reaches 0.9 and holds there until activation
// is allowed; the scene is swapped in at the end of that frame and progress becomes 1.
namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    int framesLoaded_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace engine
