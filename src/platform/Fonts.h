// The windows were drawn for Tahoma; where it is missing, the narrowest close font stands in.
#pragma once

namespace Fonts {
void Yerlestir();   // call once after the application object exists
}
