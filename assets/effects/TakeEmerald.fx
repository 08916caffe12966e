# A leafy trill of crystal.
length 0.85
level -10 at 0.65
room 45

celesta  0     0.8    0  beat=0.045 play=e'a'e'a'b'
glass    0.18  0.55  -6  pitch=E7 flutter=13,0.5
