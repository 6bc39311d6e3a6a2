#pragma once
// What a circular list asks of its content: how many entries there are and the object of each.
namespace brivex {

class Transform;

class ICircularListBank {
public:
    virtual ~ICircularListBank() = default;
    virtual int GetListLength() = 0;
    virtual Transform* GetListContent(int index) = 0;
};

} // namespace brivex
