CQelTSTrigger
{
    tid = "532";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContSwitch
        {
            cid = "1";
            cid2 = "9";
            bid2 = "3";
        }
    }
}
