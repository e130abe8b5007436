CQelTSTrigger
{
    tid = "52";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckAttachObj
            {
                widx = "-1";
            }
        }
    }
}
