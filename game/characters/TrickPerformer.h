#pragma once
// What a trick volume needs of the character that runs into it: the player takes a trick from the
// volume, plays it toward the volume's landing point and then resumes its run.

namespace Lumo::Game::Objects
{
class TrickTrigger;
}

namespace Lumo::Game::Characters
{

class TrickPerformer
{
public:
    virtual ~TrickPerformer() = default;

    virtual void StartTrick(Objects::TrickTrigger& i_TrickTrigger) = 0;

protected:
    TrickPerformer() = default;
    TrickPerformer(const TrickPerformer&) = default;
    TrickPerformer& operator=(const TrickPerformer&) = default;
};

} // namespace Lumo::Game::Characters
