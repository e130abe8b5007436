CQelTSTrigger
{
    tid = "90";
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
        }
    }
}
