# A round bubble of a note.
length 0.65
level -11 at 0.7
room 40

sine     0     0.07   -4  pitch=500,1100,1300 env=puff
kalimba  0.03  0.6     0  beat=0.07 play=ae'
glass    0.1   0.45  -10  pitch=E7
